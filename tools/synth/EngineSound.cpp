#include <array>
#include <cmath>

#include "Effects.hpp"
#include "Noise.hpp"
#include "SignalOps.hpp"

namespace synth {
namespace {

constexpr double kLoopSeconds = 2.0;
constexpr double kFiringHz = 80.0;  // 2400 rpm, four cylinders, four-stroke
constexpr double kCrankHz = kFiringHz / 2.0;
constexpr int kFirings = static_cast<int>(kLoopSeconds * kFiringHz);
// No two cylinders are quite alike: the unevenness is what makes it sound mechanical.
constexpr std::array<double, 4> kCylinderLevels{1.0, 0.72, 0.9, 0.64};
// Long enough for every resonance of a pop to have died away (below -70 dB).
constexpr double kPulseSeconds = 0.05;

// One exhaust pop: resonances of the pipe ringing down fast. The upper ones
// carry the engine's rasp, which is what a phone's small speaker can play.
double exhaustPulse(double tau) {
  return std::exp(-tau / 0.0035) * std::sin(kTwoPi * 240.0 * tau) +
         std::exp(-tau / 0.002) * std::sin(kTwoPi * 620.0 * tau) +
         0.6 * std::exp(-tau / 0.0015) * std::sin(kTwoPi * 1250.0 * tau) +
         0.3 * std::exp(-tau / 0.006) * std::sin(kTwoPi * 110.0 * tau);
}

Signal exhaust(std::size_t length, Noise& noise) {
  Signal out(length, 0.0);
  const std::size_t pulseLength = samplesFor(kPulseSeconds);
  for (int n = 0; n < kFirings; ++n) {
    const double level =
        kCylinderLevels[static_cast<std::size_t>(n % 4)] * (1.0 + 0.1 * noise.bipolar());
    const double fireAt = (n + 0.02 * noise.bipolar()) / kFiringHz * kSampleRate;
    const auto first = static_cast<std::ptrdiff_t>(std::ceil(fireAt));
    Signal pulse(pulseLength);
    for (std::size_t i = 0; i < pulseLength; ++i) {
      pulse[i] =
          level * exhaustPulse((static_cast<double>(first) + static_cast<double>(i) - fireAt) /
                               kSampleRate);
    }
    mixInto(out, pulse, first, 1.0, Playback::looped);
  }
  return out;
}

Signal propellerTone(std::size_t length) {
  Signal out(length);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double sum = 0.15 * std::sin(kTwoPi * kCrankHz * t);
    for (int k = 1; k <= 8; ++k)
      sum += std::sin(kTwoPi * k * kFiringHz * t + 0.7 * k) / std::pow(k, 1.2);
    out[i] = sum;
  }
  return out;
}

// Air chopped by the blades: noise that swells each time a blade passes.
Signal propellerWash(std::size_t length, Noise& noise) {
  Signal out(length);
  for (double& x : out) x = noise.bipolar();
  filter(out, Playback::looped, BiquadCoefficients::bandPass(900.0, 0.5));
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] *= 0.55 + 0.45 * std::pow(0.5 + 0.5 * std::cos(kTwoPi * kFiringHz * t), 3.0);
  }
  return out;
}

}  // namespace

Signal engineSound() {
  const std::size_t length = samplesFor(kLoopSeconds);
  Noise noise(0xE161E);
  const Signal pops = exhaust(length, noise);
  const Signal tone = propellerTone(length);
  const Signal wash = propellerWash(length, noise);
  Signal out(length);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // A slow surge, two to the loop, so the sound breathes without a beat.
    const double surge = 1.0 + 0.04 * std::sin(kTwoPi * 2.0 * t / kLoopSeconds);
    out[i] = surge * (pops[i] + 0.2 * tone[i] + 0.9 * wash[i]);
  }
  filter(out, Playback::looped, BiquadCoefficients::lowPass(3500.0, 0.7071));
  // Thin the deepest drone a little: it would take the level without being
  // heard on a phone, and the engine should not mask the music's bass.
  filter(out, Playback::looped, BiquadCoefficients::highPass(110.0, 0.7071));
  removeDc(out, Playback::looped);
  normalizePeak(out, kPeakDb);
  return out;
}

}  // namespace synth
