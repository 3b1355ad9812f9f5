#pragma once

#include <cstdint>
#include <random>

namespace plat {

// Uniform random integers from [a, b): the game's draws. Seeded from the system
// unless a seed is given (tests, the autopilot's --seed).
class Random {
 public:
  Random();
  explicit Random(std::uint64_t seed);

  // An integer from a up to but not including b; a when b <= a.
  std::int32_t range(std::int32_t a, std::int32_t b);
  void seed(std::uint64_t s) { engine_.seed(s); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace plat
