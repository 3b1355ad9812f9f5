#pragma once

#include <cstdint>

#include "platform/core/Owned.hpp"

namespace plat {

// Uniform random integers from [a, b): the game's draws. Seeded from the system
// unless a seed is given (tests, the autopilot's --seed). The generator lives in
// Random.cpp so that the files that draw do not each compile <random>.
class Random {
 public:
  Random();
  explicit Random(std::uint64_t seed);
  ~Random();
  Random(const Random&) = delete;
  Random& operator=(const Random&) = delete;

  // An integer from a up to but not including b; a when b <= a.
  std::int32_t range(std::int32_t a, std::int32_t b);
  void seed(std::uint64_t s);

 private:
  struct Generator;
  Owned<Generator> generator_;
};

}  // namespace plat
