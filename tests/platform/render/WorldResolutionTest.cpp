/*
 * Checks how a viewport size and a set of limits become the size at which the world is drawn.
 * Tables of cases run through worldSizeFor, first without steps, then with steps that move the
 * whole-number divisor finer (negative) or coarser (positive). The last test ties worldStepsFor to
 * worldSizeFor: the room it reports must be exactly the steps that change the size. Apart from the
 * explicit limits in the first test, the expected numbers lean on WorldResolution's defaults, so
 * changing a default changes the tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/render/WorldResolution.hpp"

namespace {

using plat::gfx::WorldResolution;
using plat::gfx::worldSizeFor;

// A world that fits the limits whole stays whole, even where a half would still be high enough, as
// with 1280x720. Scaling starts once a limit is broken: 1440x810 could go to a third, but 810 / 3
// = 270 is under 360, so it takes the half, 405.
TEST(WorldResolutionTest, AScaledWorldStartsAtTheCoarsestWholeFractionStillTheLeastHeightHigh) {
  struct Case {
    glm::ivec2 viewport;
    WorldResolution limits;
    glm::ivec2 world;
    const char* what;
  };
  const Case cases[] = {
      {{1280, 720}, {}, {1280, 720}, "a 1280x720 window as it always was"},
      {{844, 390}, {}, {844, 390}, "a small window"},
      {{2340, 1080}, {}, {780, 360}, "a 19.5:9 phone: a third each way"},
      {{2532, 1170}, {}, {844, 390}, "a 3x phone's canvas: a third"},
      {{1920, 1080}, {}, {640, 360}, "full HD"},
      {{1440, 810}, {}, {720, 405}, "a half when a third would fall under the least height"},
      {{1561, 720}, {}, {780, 360}, "a column over the count halves it"},
      {{3840, 2160}, {}, {640, 360}, "4K: a sixth"},
      {{2340, 1080}, {540, 0, false, 0}, {1170, 540}, "no least height: the limits' own fraction"},
      {{2340, 1080}, {1079, 0, false, 0}, {1170, 540}, "a pixel under the height halves it"},
      {{2340, 1080}, {0, 2340 * 1080 / 4, false, 0}, {1170, 540}, "the count alone, exactly a quarter"},
      {{2340, 1080}, {200, 0}, {390, 180}, "limits under the least height win"},
      {{2340, 1080}, {0, 0}, {2340, 1080}, "no limits"},
      {{2340, 1080}, WorldResolution::ofHeight(0), {2340, 1080}, "the setting at 0"},
      {{2340, 1080}, WorldResolution::ofHeight(720), {780, 360}, "the setting at its default"},
      {{2340, 1080}, WorldResolution::ofHeight(1080), {2340, 1080}, "the setting at the drawable's height"},
      {{4000, 1}, {720, 100}, {100, 1}, "never below a pixel"},
      {{0, 0}, {}, {0, 0}, "a minimised window"},
  };
  // Division rounds down and stops at one pixel: 1561 / 2 gives 780, and 4000x1 under a count of
  // 100 needs a divisor of 40, giving 100x1 rather than 100x0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::ivec2 world = worldSizeFor(c.viewport, c.limits);
    EXPECT_EQ(world, c.world);
    // A limit of 0 means no limit, so there is nothing to compare with.
    if (c.limits.maxHeight > 0) {
      EXPECT_LE(world.y, std::max(c.limits.maxHeight, 1));
    }
    // The product is taken in 64 bits so that a large world cannot overflow int before the
    // comparison.
    if (c.limits.maxPixels > 0) {
      EXPECT_LE(static_cast<std::int64_t>(world.x) * world.y, std::max<std::int64_t>(c.limits.maxPixels, 1));
    }
  }
}

TEST(WorldResolutionTest, StepsGoFinerAsFarAsTheLimitsAndCoarserAsFarAsTheLeastHeight) {
  struct Case {
    glm::ivec2 viewport;
    int steps;
    glm::ivec2 world;
    const char* what;
  };
  const Case cases[] = {
      {{2340, 1080}, 0, {780, 360}, "no step: where it starts"},
      {{2340, 1080}, -1, {1170, 540}, "a phone's third becomes a half"},
      {{2340, 1080}, -2, {1170, 540}, "and no finer than the limits"},
      {{2340, 1080}, 1, {780, 360}, "nor coarser than 360 pixels"},
      {{1280, 720}, 1, {640, 360}, "a window drawn whole becomes a half"},
      {{1280, 720}, 5, {640, 360}, "and stays there"},
      {{1280, 720}, -1, {1280, 720}, "and never finer than whole"},
      {{844, 390}, 2, {844, 390}, "a small window has no room for a step"},
      {{3840, 2160}, -2, {960, 540}, "4K: a sixth becomes a quarter"},
  };
  // The start for 3840x2160 is a sixth, so two steps finer give a quarter. One step coarser than a
  // third of 1080 would be 270 high, under the least height, so the size stays.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(worldSizeFor(c.viewport, WorldResolution{}, c.steps), c.world);
  }
  // With no least height the start is already the limits' own fraction, a half here, and neither
  // direction has a step to take.
  WorldResolution noSteps;
  noSteps.leastHeight = 0;
  EXPECT_EQ(worldSizeFor({2340, 1080}, noSteps, 1), glm::ivec2(1170, 540));
  EXPECT_EQ(worldSizeFor({2340, 1080}, noSteps, -1), glm::ivec2(1170, 540));
}

TEST(WorldResolutionTest, TheStepsEitherWayAreThoseThatStillChangeTheWorld) {
  struct Case {
    glm::ivec2 viewport;
    int finer;
    int coarser;
  };
  const Case cases[] = {{{2340, 1080}, 1, 0}, {{1280, 720}, 0, 1}, {{844, 390}, 0, 0}, {{3840, 2160}, 3, 0}, {{0, 0}, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.viewport.x << "x" << c.viewport.y);
    const plat::gfx::WorldSteps room = plat::gfx::worldStepsFor(c.viewport, WorldResolution{});
    EXPECT_EQ(room.finer, c.finer);
    EXPECT_EQ(room.coarser, c.coarser);
    const auto at = [&](int steps) { return worldSizeFor(c.viewport, WorldResolution{}, steps); };
    // Neighbouring steps must differ over the whole reported range, and one step past either end
    // must change nothing. For 3840x2160 that walks from a third (720 high) at step -3 to a sixth
    // (360 high) at step 0.
    for (int s = -room.finer; s < room.coarser; ++s) EXPECT_NE(at(s), at(s + 1)) << "step " << s;
    EXPECT_EQ(at(room.coarser + 1), at(room.coarser));
    EXPECT_EQ(at(-room.finer - 1), at(-room.finer));
  }
}

}  // namespace
