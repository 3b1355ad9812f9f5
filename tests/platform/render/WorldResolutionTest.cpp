#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/render/WorldResolution.hpp"

namespace {

using plat::gfx::WorldResolution;
using plat::gfx::worldSizeFor;

TEST(WorldResolutionTest, TheWorldIsDrawnAtTheLargestWholeFractionOfTheViewportWithinTheLimits) {
  struct Case {
    glm::ivec2 viewport;
    WorldResolution limits;
    glm::ivec2 world;
    const char* what;
  };
  const Case cases[] = {
      {{1280, 720}, {}, {1280, 720}, "a 1280x720 window as it always was"},
      {{844, 390}, {}, {844, 390}, "a small window"},
      {{2340, 1080}, {}, {1170, 540}, "a 19.5:9 phone: half each way"},
      {{1920, 1080}, {}, {960, 540}, "full HD"},
      {{1561, 720}, {}, {780, 360}, "a column over the count halves it"},
      {{3840, 2160}, {}, {1280, 720}, "4K: a third"},
      {{2340, 1080}, {540, 0}, {1170, 540}, "the height alone"},
      {{2340, 1080}, {1079, 0}, {1170, 540}, "a pixel under the height halves it"},
      {{2340, 1080}, {0, 2340 * 1080 / 4}, {1170, 540}, "the count alone, exactly a quarter"},
      {{2340, 1080}, {0, 0}, {2340, 1080}, "no limits"},
      {{2340, 1080}, WorldResolution::ofHeight(0), {2340, 1080}, "the setting at 0"},
      {{2340, 1080}, WorldResolution::ofHeight(720), {1170, 540}, "the setting at its default"},
      {{2340, 1080}, WorldResolution::ofHeight(1080), {2340, 1080}, "the setting at the drawable's height"},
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

TEST(WorldResolutionTest, CoarserStepsGoDownTheFractionsNoLowerThanTheLeastHeight) {
  struct Case {
    glm::ivec2 viewport;
    int coarser;
    glm::ivec2 world;
    const char* what;
  };
  const Case cases[] = {
      {{2340, 1080}, 0, {1170, 540}, "no step: the limits alone"},
      {{2340, 1080}, 1, {780, 360}, "a phone's half becomes a third"},
      {{2340, 1080}, 2, {780, 360}, "and no lower than 360 pixels"},
      {{1280, 720}, 1, {640, 360}, "a window drawn whole becomes a half"},
      {{1280, 720}, 5, {640, 360}, "and stays there"},
      {{844, 390}, 2, {844, 390}, "a small window has no room for a step"},
      {{3840, 2160}, 2, {768, 432}, "4K: a third becomes a fifth"},
      {{2340, 1080}, -1, {1170, 540}, "a negative step changes nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(worldSizeFor(c.viewport, WorldResolution{}, c.coarser), c.world);
  }
  WorldResolution noSteps;
  noSteps.leastHeight = 0;
  EXPECT_EQ(worldSizeFor({2340, 1080}, noSteps, 1), glm::ivec2(1170, 540));
}

TEST(WorldResolutionTest, TheMostCoarserStepsAreThoseThatStillChangeTheWorld) {
  struct Case {
    glm::ivec2 viewport;
    int steps;
  };
  const Case cases[] = {{{2340, 1080}, 1}, {{1280, 720}, 1}, {{844, 390}, 0}, {{3840, 2160}, 3}, {{0, 0}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.viewport.x << "x" << c.viewport.y);
    const int steps = plat::gfx::mostCoarserSteps(c.viewport, WorldResolution{});
    EXPECT_EQ(steps, c.steps);
    if (steps > 0) {
      EXPECT_NE(worldSizeFor(c.viewport, WorldResolution{}, steps), worldSizeFor(c.viewport, WorldResolution{}, steps - 1));
    }
    EXPECT_EQ(worldSizeFor(c.viewport, WorldResolution{}, steps + 1), worldSizeFor(c.viewport, WorldResolution{}, steps));
  }
}

}  // namespace
