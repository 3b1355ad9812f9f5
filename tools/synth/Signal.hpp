#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// Mono samples at kSampleRate, nominally in [-1, 1]. Work is done in double so
// that long mixes and repeated filtering add no audible rounding.
using Signal = std::vector<double>;

// How a sound is played: once from silence to silence, or over and over, in
// which case its last sample must lead smoothly into its first.
enum class Playback { once, looped };

inline std::size_t samplesFor(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace synth
