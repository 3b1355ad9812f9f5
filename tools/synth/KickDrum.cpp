/*
 * Adds a saturated sine of falling pitch to a short low-passed noise click, both under one attack
 * ramp and velocity.
 */
#include "KickDrum.hpp"

#include <cmath>

#include "Biquad.hpp"
#include "Envelope.hpp"

namespace synth {

Signal KickDrum::play(double /*hz*/, double /*seconds*/, double velocity) {
  constexpr double kLength = 0.32;
  Signal out(samplesFor(kLength));
  Biquad click(BiquadCoefficients::lowPass(2500.0, 0.7071));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The pitch drops from 147 Hz towards 52 Hz and is near 87 Hz after 30 ms.
    const double f = 52.0 + 95.0 * std::exp(-t / 0.03);
    // The phase is summed step by step because f changes with each sample; multiplying f by t
    // would bend the sweep.
    phase += kTwoPi * f / kSampleRate;
    // Gentle saturation adds the overtones that let a small speaker suggest the thump.
    const double body = std::tanh(1.6 * std::sin(phase)) / std::tanh(1.6);
    const double beater = click.process(noise_.bipolar()) * std::exp(-t / 0.004);
    const double attack = t < 0.001 ? t / 0.001 : 1.0;
    out[i] = velocity * attack *
             (body * std::exp(-t / 0.12) * releaseCurve(t / kLength) + 0.25 * beater);
  }
  return out;
}

}  // namespace synth
