#include "Brass.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "HarmonicSum.hpp"

namespace synth {
namespace {

constexpr double kScoopSemitones = -0.6;
constexpr double kScoopSeconds = 0.04;
// Harmonic amplitudes change slowly: recomputing them every few samples is plenty.
constexpr std::size_t kSpectrumEvery = 16;

double smoothStep(double x) {
  const double c = std::clamp(x, 0.0, 1.0);
  return c * c * (3.0 - 2.0 * c);
}

}  // namespace

double Brass::pitchOffset(double t) const {
  double semitones = t < kScoopSeconds ? kScoopSemitones * (1.0 - t / kScoopSeconds) : 0.0;
  if (fall_.seconds > 0.0 && t > fall_.startSeconds) {
    const double x = (t - fall_.startSeconds) / fall_.seconds;
    semitones -= fall_.semitones * smoothStep(x);
    semitones += fall_.shakeSemitones * std::sin(kTwoPi * fall_.shakeHz * (t - fall_.startSeconds));
  }
  return semitones;
}

Signal Brass::play(double hz, double seconds, double velocity) {
  // Leave room for the scoop, which starts a little flat.
  const auto count = static_cast<std::size_t>(harmonicsBelow(hz, 8500.0));
  std::vector<double> amplitude(count);
  const double cornerAtFull = 700.0 + 2600.0 * velocity;

  Signal out(samplesFor(envelope_.length(seconds)));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double level = envelope_.level(t, seconds);
    if (i % kSpectrumEvery == 0) {
      // The lip's blat: the tone opens past its settled brightness just after the attack.
      const double blat = 1.0 + 0.5 * std::exp(-std::pow((t - 0.035) / 0.02, 2.0));
      const double corner = cornerAtFull * (0.2 + 0.8 * level) * blat;
      for (std::size_t k = 1; k <= count; ++k) {
        const double kd = static_cast<double>(k);
        amplitude[k - 1] = velocity / std::pow(kd, 0.8) / (1.0 + std::pow(kd * hz / corner, 3.0));
      }
    }
    out[i] = level * harmonicSum(phase, amplitude);
    const double f = hz * std::pow(2.0, pitchOffset(t) / 12.0);
    phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi);
  }
  return out;
}

}  // namespace synth
