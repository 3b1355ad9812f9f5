/*
 * Sums two fast-dying sines and a burst of high-passed noise into a 40 ms tick, then removes DC
 * and sets the peak.
 */
#include <cmath>

#include "Biquad.hpp"
#include "Effects.hpp"
#include "Envelope.hpp"
#include "Noise.hpp"
#include "SignalOps.hpp"

namespace synth {

Signal clickSound() {
  constexpr double kSeconds = 0.04;
  Signal out(samplesFor(kSeconds));
  Noise noise(0xC11C);
  Biquad air(BiquadCoefficients::highPass(3000.0, 0.7071));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double body = 0.8 * std::sin(kTwoPi * 1800.0 * t) * std::exp(-t / 0.0035) +
                        0.35 * std::sin(kTwoPi * 3900.0 * t) * std::exp(-t / 0.0015);
    const double tick = 0.3 * air.process(noise.bipolar()) * std::exp(-t / 0.0012);
    // The noise can start at any level, so a 0.3 ms ramp brings it in from zero.
    const double attack = t < 0.0003 ? t / 0.0003 : 1.0;
    // releaseCurve takes what is left almost to zero by the last sample.
    out[i] = attack * (body + tick) * releaseCurve(t / kSeconds);
  }
  removeDc(out, Playback::once);
  normalizePeak(out, kPeakDb);
  return out;
}

}  // namespace synth
