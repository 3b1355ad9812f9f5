/*
 * Filters, levels, fades and mixes whole signals in place. The filters and the mixer take the
 * playback mode because a loop must stay continuous across its seam, while fades and levelling
 * treat every signal alike.
 */
#include "SignalOps.hpp"

#include <algorithm>
#include <cmath>

#include "Biquad.hpp"

namespace synth {

void filter(Signal& s, Playback playback, const BiquadCoefficients& c) {
  // A fresh section for each call keeps one signal's filter state out of the next.
  Biquad section(c);
  runProcess(s, playback, [&section](double x) { return section.process(x); });
}

void removeDc(Signal& s, Playback playback) {
  // Two passes make a fourth-order slope, so the rumble goes without thinning the bass.
  filter(s, playback, BiquadCoefficients::highPass(20.0, 0.7071));
  filter(s, playback, BiquadCoefficients::highPass(20.0, 0.7071));
}

void normalizePeak(Signal& s, double peakDb) {
  const double peak = peakOf(s);
  // Silence stays as it is, since there is no peak to divide by.
  if (peak <= 0.0) return;
  const double gain = dbToGain(peakDb) / peak;
  for (double& x : s) x *= gain;
}

void fadeEdges(Signal& s, double inSeconds, double outSeconds) {
  // A fade longer than the signal is cut to its length. A fade of zero samples skips the loop, and
  // with it the division by fadeIn.
  const std::size_t fadeIn = std::min(samplesFor(inSeconds), s.size());
  for (std::size_t i = 0; i < fadeIn; ++i) {
    s[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(fadeIn));
  }
  const std::size_t fadeOut = std::min(samplesFor(outSeconds), s.size());
  for (std::size_t i = 0; i < fadeOut; ++i) {
    // i counts back from the last sample, which ends at exactly zero.
    s[s.size() - 1 - i] *=
        0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(fadeOut));
  }
}

void mixInto(Signal& dst, const Signal& src, std::ptrdiff_t at, double gain, Playback playback) {
  const auto size = static_cast<std::ptrdiff_t>(dst.size());
  if (size == 0) return;
  for (std::size_t i = 0; i < src.size(); ++i) {
    std::ptrdiff_t j = at + static_cast<std::ptrdiff_t>(i);
    if (playback == Playback::looped) {
      // The remainder of a negative number is negative in C++, hence the second step: with size
      // 100, j = -3 becomes 97.
      j = ((j % size) + size) % size;
    } else if (j < 0 || j >= size) {
      continue;
    }
    dst[static_cast<std::size_t>(j)] += gain * src[i];
  }
}

double peakOf(const Signal& s) {
  double peak = 0.0;
  for (double x : s) peak = std::max(peak, std::abs(x));
  return peak;
}

}  // namespace synth
