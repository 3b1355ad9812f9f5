#include <cmath>

#include "Biquad.hpp"
#include "Effects.hpp"
#include "Envelope.hpp"
#include "Noise.hpp"
#include "SignalOps.hpp"

namespace synth {
namespace {

constexpr double kSeconds = 1.4;
constexpr int kBubbles = 45;
constexpr std::size_t kRetuneEvery = 16;

// The body meeting the water: a falling thud and the low rush of water pushed aside.
void addPlunge(Signal& out, Noise& noise) {
  Biquad rush(BiquadCoefficients::bandPass(380.0, 0.7));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    phase += kTwoPi * (60.0 + 70.0 * std::exp(-t / 0.05)) / kSampleRate;
    const double rise = t < 0.004 ? t / 0.004 : 1.0;
    out[i] += rise * (0.3 * std::sin(phase) * std::exp(-t / 0.09) +
                      1.5 * rush.process(noise.bipolar()) * std::exp(-t / 0.12));
  }
}

// The sheet of water thrown up: a noise band that falls as the spray thins out.
void addWash(Signal& out, Noise& noise) {
  Biquad band(BiquadCoefficients::bandPass(3200.0, 0.8));
  Biquad spray(BiquadCoefficients::highPass(2500.0, 0.7071));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (i % kRetuneEvery == 0)
      band.retune(BiquadCoefficients::bandPass(550.0 + 2600.0 * std::exp(-t / 0.18), 0.8));
    const double rise = t < 0.006 ? 0.5 - 0.5 * std::cos(kPi * t / 0.006) : 1.0;
    const double sprayRise = t < 0.03 ? t / 0.03 : 1.0;
    out[i] += 2.2 * rise * std::exp(-t / 0.22) * band.process(noise.bipolar());
    out[i] += 0.35 * sprayRise * std::exp(-t / 0.35) * spray.process(noise.bipolar());
  }
}

// Drops falling back and air bubbles closing: short sines that rise in pitch
// (the way a bubble's ringing climbs as it reaches the surface).
void addBubbles(Signal& out, Noise& noise) {
  for (int b = 0; b < kBubbles; ++b) {
    const double start = 0.03 + 0.95 * std::pow(noise.unit(), 1.7);
    const double f0 = noise.between(450.0, 1700.0);
    const double level = noise.between(0.2, 0.5) * std::exp(-start / 0.6);
    const double damping = 0.043 * f0 + 0.0014 * std::pow(f0, 1.5);  // per second
    const double seconds = 5.0 / damping;
    const double rise = noise.between(0.2, 0.5);
    Signal bubble(samplesFor(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < bubble.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      phase += kTwoPi * f0 * (1.0 + rise * t / seconds) / kSampleRate;
      bubble[i] = level * std::sin(phase) * std::exp(-t * damping) * releaseCurve(t / seconds);
    }
    mixInto(out, bubble, static_cast<std::ptrdiff_t>(samplesFor(start)), 1.0, Playback::once);
  }
}

}  // namespace

Signal splashSound() {
  Signal out(samplesFor(kSeconds), 0.0);
  Noise noise(0x5B1A54);
  addPlunge(out, noise);
  addWash(out, noise);
  addBubbles(out, noise);
  // Spray hiss above this is more harsh than wet.
  filter(out, Playback::once, BiquadCoefficients::lowPass(8000.0, 0.7071));
  removeDc(out, Playback::once);
  fadeEdges(out, 0.001, 0.15);
  normalizePeak(out, kPeakDb);
  return out;
}

}  // namespace synth
