#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "platform/particles/LehmerRandom.hpp"

namespace {

// Effects must look as they did with the standard generator: the same draws from
// the same seeds, also the seeds a remainder turns into 0 or the largest state.
TEST(LehmerRandomTest, DrawsWhatMinstdRandDrawsFromTheSameSeed) {
  for (const std::uint32_t seed : {0u, 1u, 2u, 48271u, 2147483646u, 2147483647u, 2147483648u, 4294967294u,
                                   4294967295u, 2166136261u, 123456789u}) {
    std::minstd_rand standard(seed);
    plat::LehmerRandom ours;
    ours.seed(seed);
    for (int i = 0; i < 10000; ++i) {
      const auto expected = static_cast<std::uint32_t>(standard());
      ASSERT_EQ(ours(), expected) << "seed " << seed << ", draw " << i;
    }
  }
}

TEST(LehmerRandomTest, StartsLikeADefaultMinstdRand) {
  std::minstd_rand standard;
  plat::LehmerRandom ours;
  for (int i = 0; i < 100; ++i) ASSERT_EQ(ours(), static_cast<std::uint32_t>(standard()));
}

}  // namespace
