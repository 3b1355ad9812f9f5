/*
 * Builds a note as a sum of harmonics that fade at their own rates. play first works out a
 * starting level and a per-sample decay factor for each harmonic, so the sample loop only has to
 * multiply the levels down as it goes.
 */
#include "PluckedString.hpp"

#include <cmath>
#include <vector>

#include "Envelope.hpp"
#include "HarmonicSum.hpp"

namespace synth {

Signal PluckedString::play(double hz, double seconds, double velocity) {
  const int count = harmonicsBelow(hz, 9000.0);
  std::vector<double> amplitude(static_cast<std::size_t>(count));
  std::vector<double> decayPerSample(amplitude.size());
  // A softer pluck is also a darker one.
  const double brightness = tone_.brightnessHz * (0.6 + 0.4 * velocity);
  // Higher strings ring shorter: at 440 Hz this is about 0.76 of ringSeconds.
  const double ring = tone_.ringSeconds * std::pow(220.0 / hz, 0.4);
  for (int k = 1; k <= count; ++k) {
    const double rolloff = 1.0 / (1.0 + std::pow(k * hz / brightness, 2.0));
    // The sine drops harmonics with a node at the pluck: a position of 0.25 silences the 4th and
    // 8th.
    amplitude[static_cast<std::size_t>(k - 1)] =
        velocity * std::sin(kPi * k * tone_.pluckPosition) / k * rolloff;
    const double tau = ring / (1.0 + tone_.upperDamping * (k - 1));
    decayPerSample[static_cast<std::size_t>(k - 1)] = std::exp(-1.0 / (tau * kSampleRate));
  }

  // The extra muteSeconds hold the release after the note is let go.
  Signal out(samplesFor(seconds + tone_.muteSeconds));
  const double attack = 0.0015;
  const double step = kTwoPi * hz / kSampleRate;
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double gain = t < attack ? t / attack : 1.0;
    if (t > seconds) gain *= releaseCurve((t - seconds) / tone_.muteSeconds);
    out[i] = gain * harmonicSum(phase, amplitude);
    phase = std::fmod(phase + step, kTwoPi);
    for (std::size_t k = 0; k < amplitude.size(); ++k) amplitude[k] *= decayPerSample[k];
  }
  return out;
}

}  // namespace synth
