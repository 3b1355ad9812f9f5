#pragma once

#include <cstdint>

namespace synth {

// A seeded SplitMix64 sequence. The tool never asks the system for randomness,
// so every run of it writes the same bytes.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}

  // Uniform in [0, 1).
  double unit();
  // Uniform in [-1, 1).
  double bipolar() { return unit() * 2.0 - 1.0; }
  // Uniform in [low, high).
  double between(double low, double high) { return low + unit() * (high - low); }

 private:
  std::uint64_t state_;
};

}  // namespace synth
