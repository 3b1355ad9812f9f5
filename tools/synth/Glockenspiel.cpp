/*
 * Builds a note from decaying sines, the higher ones dying sooner, then gives the sum a 1 ms
 * attack and a damped tail. Nothing is kept from one note to the next.
 */
#include "Glockenspiel.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "Envelope.hpp"

namespace synth {
namespace {

struct Partial {
  double ratio;
  double amplitude;
  double decaySeconds;
};

// The modes of a free bar, with the octave a tuned bar is cut to have.
constexpr std::array<Partial, 5> kPartials{{
    {1.0, 1.0, 0.9},
    {2.0, 0.18, 0.45},
    {2.756, 0.22, 0.3},
    {5.404, 0.08, 0.15},
    {8.933, 0.03, 0.07},
}};
constexpr double kDampSeconds = 0.25;

}  // namespace

Signal Glockenspiel::play(double hz, double seconds, double velocity) {
  // Higher notes ring for less time: the scale is 1 at 523.25 Hz and about 0.81 an octave above.
  const double ringScale = std::pow(523.25 / hz, 0.3);
  // Damping starts at 1.6 s even if the note is held longer, so the buffer never exceeds 1.85 s.
  const double ringSeconds = std::min(seconds, 1.6);
  Signal out(samplesFor(ringSeconds + kDampSeconds));
  for (const Partial& p : kPartials) {
    const double f = hz * p.ratio;
    // At 1200 Hz the top partial would lie near 10720 Hz and is left out.
    if (f > 10000.0) continue;
    const double tau = p.decaySeconds * ringScale;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      out[i] += velocity * p.amplitude * std::exp(-t / tau) * std::sin(kTwoPi * f * t);
    }
  }
  const double attack = 0.001;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (t < attack) out[i] *= t / attack;
    if (t > ringSeconds) out[i] *= releaseCurve((t - ringSeconds) / kDampSeconds);
  }
  return out;
}

}  // namespace synth
