#include "platform/particles/CubeRoot.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace {

std::uint32_t bitsOf(float x) {
  std::uint32_t b = 0;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

float floatOf(std::uint32_t b) {
  float x = 0.0f;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// Effects must look as they always did: the root has to be the library's to the last
// bit, not merely close to it.
TEST(CubeRootTest, IsTheLibrarysToTheLastBit) {
  const float edges[] = {0.0f,
                         -0.0f,
                         1.0f,
                         0x1p-31f,  // the smallest draw of a particle's random number above 0
                         0.5f,
                         0.125f,
                         8.0f,
                         27.0f,
                         -27.0f,
                         std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
  for (const float x : edges) EXPECT_EQ(bitsOf(plat::cubeRoot(x)), bitsOf(std::cbrt(x))) << x;
  EXPECT_TRUE(std::isnan(plat::cubeRoot(std::numeric_limits<float>::quiet_NaN())));

  // A sweep over every exponent and a spread of mantissas, both signs.
  int differing = 0;
  for (std::uint64_t b = 0; b < (std::uint64_t{1} << 32); b += 4093) {
    const float x = floatOf(static_cast<std::uint32_t>(b));
    if (std::isnan(x)) continue;
    if (bitsOf(plat::cubeRoot(x)) != bitsOf(std::cbrt(x)) && ++differing <= 5) ADD_FAILURE() << std::hexfloat << x;
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
