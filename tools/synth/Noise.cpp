#include "Noise.hpp"

namespace synth {

double Noise::unit() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits fill a double's mantissa exactly.
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace synth
