/*
 * Shapes noise with two high-pass sections in series and an exponential decay. The filters start
 * afresh for each hit, while the noise source belongs to the instrument and runs on between hits.
 */
#include "HiHat.hpp"

#include <cmath>

#include "Biquad.hpp"
#include "Envelope.hpp"

namespace synth {

Signal HiHat::play(double /*hz*/, double /*seconds*/, double velocity) {
  // After five time constants the decay is below 1%; 0.022 s gives a hit of 0.11 s.
  const double length = decaySeconds_ * 5.0;
  Signal out(samplesFor(length));
  Biquad first(BiquadCoefficients::highPass(cornerHz_, 0.7071));
  Biquad second(BiquadCoefficients::highPass(cornerHz_, 0.7071));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double attack = t < 0.0005 ? t / 0.0005 : 1.0;
    const double metal = second.process(first.process(noise_.bipolar()));
    out[i] = velocity * attack * metal * std::exp(-t / decaySeconds_) * releaseCurve(t / length);
  }
  return out;
}

}  // namespace synth
