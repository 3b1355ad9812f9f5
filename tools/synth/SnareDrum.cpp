/*
 * Renders a fixed quarter-second hit from two decaying sines and filtered noise. The noise
 * sequence runs on from one play call to the next, so successive hits differ and their order
 * affects the samples.
 */
#include "SnareDrum.hpp"

#include <cmath>

#include "Biquad.hpp"
#include "Envelope.hpp"

namespace synth {

Signal SnareDrum::play(double /*hz*/, double /*seconds*/, double velocity) {
  constexpr double kLength = 0.25;
  Signal out(samplesFor(kLength));
  Biquad wires(BiquadCoefficients::bandPass(3800.0, 0.6));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double shell = 0.5 * std::sin(kTwoPi * 190.0 * t) * std::exp(-t / 0.045) +
                         0.2 * std::sin(kTwoPi * 330.0 * t) * std::exp(-t / 0.03);
    const double snares = 1.1 * wires.process(noise_.bipolar()) * std::exp(-t / 0.07);
    // The noise doesn't start at zero, so a ramp of about 18 samples softens the onset.
    const double attack = t < 0.0008 ? t / 0.0008 : 1.0;
    out[i] = velocity * attack * (shell + snares) * releaseCurve(t / kLength);
  }
  return out;
}

}  // namespace synth
