/*
 * Draws from one 64-bit Mersenne Twister, which seed() restarts in place.
 */
#include "platform/app/Random.hpp"

#include <random>

namespace plat {

struct Random::Generator {
  std::mt19937_64 engine;
};

Random::Random() : generator_(makeOwned<Generator>(Generator{std::mt19937_64(std::random_device{}())})) {}
Random::Random(std::uint64_t seed) : generator_(makeOwned<Generator>(Generator{std::mt19937_64(seed)})) {}
Random::~Random() = default;

std::int32_t Random::range(std::int32_t a, std::int32_t b) {
  if (b <= a) return a;
  // The distribution includes both ends, hence b - 1: range(0, 3) gives 0, 1 or 2. The check above
  // also keeps b - 1 from overflowing.
  std::uniform_int_distribution<std::int32_t> d(a, b - 1);
  return d(generator_->engine);
}

void Random::seed(std::uint64_t s) { generator_->engine.seed(s); }

}  // namespace plat
