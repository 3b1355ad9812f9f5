#pragma once

#include <cstdint>

namespace paint {

// A small fixed random sequence, so that scattered scenery lands in the same place on
// every run and every machine.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}

  std::uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float between(float low, float high) {
    return low + (high - low) * static_cast<float>(next() % 100000u) / 100000.0f;
  }
  int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }

 private:
  std::uint32_t state_;
};

}  // namespace paint
