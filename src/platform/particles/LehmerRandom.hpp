#pragma once

#include <cstdint>

namespace plat {

// The multiplicative generator x' = 48271 x mod (2^31 - 1), the same draws as the
// standard library's minstd_rand from the same seed. The modulus is one less than a
// power of two, so the remainder needs no division: the product's high part folds
// onto its low part, since 2^31 leaves a remainder of 1.
class LehmerRandom {
 public:
  static constexpr std::uint32_t kModulus = 2147483647u;
  static constexpr std::uint32_t kMultiplier = 48271u;
  static constexpr std::uint32_t min() { return 1u; }
  static constexpr std::uint32_t max() { return kModulus - 1u; }

  // A seed that is a multiple of the modulus would stick at zero: it starts at 1.
  void seed(std::uint32_t s) {
    const std::uint32_t x = s % kModulus;
    state_ = x == 0 ? 1u : x;
  }

  std::uint32_t operator()() {
    const std::uint64_t product = static_cast<std::uint64_t>(kMultiplier) * state_;
    std::uint64_t folded = (product & kModulus) + (product >> 31);
    if (folded >= kModulus) folded -= kModulus;
    state_ = static_cast<std::uint32_t>(folded);
    return state_;
  }

 private:
  std::uint32_t state_ = 1u;
};

}  // namespace plat
