#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/render/WorldResolution.hpp"

namespace {

using plat::gfx::WorldResolution;
using plat::gfx::worldSizeFor;

TEST(WorldResolutionTest, TheWorldIsDrawnWithinTheLimitsInTheViewportsShape) {
  struct Case {
    glm::ivec2 viewport;
    WorldResolution limits;
    glm::ivec2 world;
    const char* what;
  };
  const Case cases[] = {
      {{1280, 720}, {}, {1280, 720}, "a 1280x720 window as it always was"},
      {{844, 390}, {}, {844, 390}, "a small window"},
      {{2340, 1080}, {}, {1413, 652}, "a 19.5:9 phone: the pixel count holds"},
      {{1920, 1080}, {}, {1280, 720}, "full HD"},
      {{2340, 1080}, {540, 0}, {1170, 540}, "the height alone"},
      {{2340, 1080}, {0, 2340 * 1080 / 4}, {1170, 540}, "the count alone"},
      {{2340, 1080}, {0, 0}, {2340, 1080}, "no limits"},
      {{2340, 1080}, WorldResolution::ofHeight(0), {2340, 1080}, "the setting at 0"},
      {{2340, 1080}, WorldResolution::ofHeight(720), {1413, 652}, "the setting at its default"},
      {{4000, 1}, {720, 100}, {100, 1}, "never below a pixel"},
      {{0, 0}, {}, {0, 0}, "a minimised window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::ivec2 world = worldSizeFor(c.viewport, c.limits);
    EXPECT_EQ(world, c.world);
    if (c.limits.maxHeight > 0) {
      EXPECT_LE(world.y, std::max(c.limits.maxHeight, 1));
    }
    if (c.limits.maxPixels > 0) {
      EXPECT_LE(static_cast<std::int64_t>(world.x) * world.y, std::max<std::int64_t>(c.limits.maxPixels, 1));
    }
  }
}

}  // namespace
