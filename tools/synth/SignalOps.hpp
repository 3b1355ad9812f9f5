#pragma once

#include <cstddef>

#include "BiquadCoefficients.hpp"
#include "Signal.hpp"

namespace synth {

// Every sound's loudest sample: headroom for the game's mixer, and loud
// enough that no sound needs boosting.
inline constexpr double kPeakDb = -3.0;

// Runs a stateful per-sample process over a signal in place. For a looped
// signal it first runs once over the whole loop without writing, so that the
// state at the first sample is the one the loop's own end leaves behind: the
// result then joins end to start with no seam, as it will when played.
template <class Process>
void runProcess(Signal& s, Playback playback, Process&& process) {
  if (playback == Playback::looped) {
    for (double x : s) process(x);
  }
  for (double& x : s) x = process(x);
}

void filter(Signal& s, Playback playback, const BiquadCoefficients& c);

// Takes out any DC and sub-audible rumble (a 20 Hz high pass).
void removeDc(Signal& s, Playback playback);

// Scales so that the largest sample sits at the given level below full scale.
void normalizePeak(Signal& s, double peakDb);

// Raised-cosine fade in over the first and fade out over the last seconds.
void fadeEdges(Signal& s, double inSeconds, double outSeconds);

// Adds src, scaled, into dst from sample `at` on. A looped dst takes what runs
// past its end at its start, as a loop played twice would hear it.
void mixInto(Signal& dst, const Signal& src, std::ptrdiff_t at, double gain, Playback playback);

double peakOf(const Signal& s);

}  // namespace synth
