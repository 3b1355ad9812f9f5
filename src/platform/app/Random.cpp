#include "platform/app/Random.hpp"

namespace plat {

Random::Random() : engine_(std::random_device{}()) {}
Random::Random(std::uint64_t seed) : engine_(seed) {}

std::int32_t Random::range(std::int32_t a, std::int32_t b) {
  if (b <= a) return a;
  std::uniform_int_distribution<std::int32_t> d(a, b - 1);
  return d(engine_);
}

}  // namespace plat
