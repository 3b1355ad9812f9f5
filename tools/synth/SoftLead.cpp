/*
 * Sums up to eight harmonics over one running phase, with the pitch worked out afresh for every
 * sample from the scoop and the vibrato, and the loudness shaped by the envelope.
 */
#include "SoftLead.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "HarmonicSum.hpp"

namespace synth {
namespace {

// Odd harmonics lead, as in a clarinet, with a little of the even ones for warmth.
constexpr std::array<double, 8> kSpectrum{1.0, 0.22, 0.34, 0.08, 0.12, 0.03, 0.04, 0.015};
constexpr double kVibratoHz = 5.5;
constexpr double kVibratoDepth = 0.004;  // fraction of the frequency
constexpr double kScoopSemitones = -0.25;
constexpr double kScoopSeconds = 0.035;

}  // namespace

Signal SoftLead::play(double hz, double seconds, double velocity) {
  const auto count =
      std::min<std::size_t>(kSpectrum.size(), static_cast<std::size_t>(harmonicsBelow(hz, 9000.0)));
  std::vector<double> amplitude(kSpectrum.begin(),
                                kSpectrum.begin() + static_cast<std::ptrdiff_t>(count));
  for (double& a : amplitude) a *= velocity;

  Signal out(samplesFor(envelope_.length(seconds)));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Starts a quarter of a semitone flat and reaches the true pitch after 35 ms.
    const double scoop = t < kScoopSeconds ? kScoopSemitones * (1.0 - t / kScoopSeconds) : 0.0;
    // No vibrato until 0.15 s, then full depth from 0.4 s, so short notes stay plain.
    const double vibratoDepth = kVibratoDepth * std::clamp((t - 0.15) / 0.25, 0.0, 1.0);
    const double vibrato = vibratoDepth * std::sin(kTwoPi * kVibratoHz * t);
    const double f = hz * std::pow(2.0, scoop / 12.0) * (1.0 + vibrato);
    out[i] = envelope_.level(t, seconds) * harmonicSum(phase, amplitude);
    // The phase is summed step by step because f changes: computing it as f * t would bend the
    // pitch wrongly.
    phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi);
  }
  return out;
}

}  // namespace synth
