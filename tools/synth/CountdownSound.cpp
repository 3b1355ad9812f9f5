#include <array>
#include <cmath>

#include "Effects.hpp"
#include "Envelope.hpp"
#include "HarmonicSum.hpp"
#include "SignalOps.hpp"

namespace synth {

Signal countdownSound() {
  constexpr double kHz = 880.0;
  constexpr double kHeldSeconds = 0.15;
  // Mostly the pure tone, with a touch of odd harmonics so a phone speaker carries it.
  constexpr std::array<double, 5> kSpectrum{1.0, 0.1, 0.18, 0.0, 0.05};
  // It dies away as it sounds, like a struck bell, so it reads as a tick of time
  // and does not shrill over everything else.
  const Envelope envelope{0.004, 0.12, 0.45, 0.06};
  Signal out(samplesFor(envelope.length(kHeldSeconds)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = envelope.level(t, kHeldSeconds) * harmonicSum(kTwoPi * kHz * t, kSpectrum);
  }
  removeDc(out, Playback::once);
  normalizePeak(out, kPeakDb);
  return out;
}

}  // namespace synth
