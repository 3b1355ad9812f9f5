/*
 * Checks how the game's picture is fitted into a drawable, first as plain arithmetic and then in
 * drawn pixels. The table covers shapes wider and narrower than 16:9 and an empty one. The second
 * test opens a 4:3 window, puts a strip on the interface's bottom edge and reads pixels on both
 * sides of the band's borders, which shows that the sky and the interface share the same band.
 */
#include <gtest/gtest.h>

#include "support/gl/SceneRig.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/GameViewport.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/core/World.hpp"

namespace {

using plat::gfx::fitGameViewport;

struct Fit {
  glm::ivec2 drawable;
  glm::ivec2 origin;
  glm::ivec2 size;
};

TEST(GameViewportTest, WideScreensAreUsedWholeNarrowOnesGetBarsAboveAndBelow) {
  // A narrow drawable keeps its width and gets a height of width * 9 / 16, rounded down, with half
  // of the rest below it: 1024 gives 576 and (768 - 576) / 2 = 96. For 720 x 1280 the height is
  // 405 and the rest, 875, is odd, so the origin is 437. A width of 1279 gives 719, and the one
  // row left over halves to 0.
  const Fit cases[] = {
      {{1280, 720}, {0, 0}, {1280, 720}},    // 16:9
      {{2340, 1080}, {0, 0}, {2340, 1080}},  // a 19.5:9 phone
      {{3440, 1440}, {0, 0}, {3440, 1440}},  // 21:9
      {{1024, 768}, {0, 96}, {1024, 576}},   // 4:3
      {{720, 1280}, {0, 437}, {720, 405}},   // portrait
      {{1279, 720}, {0, 0}, {1279, 719}},    // a hair narrower than 16:9
      {{0, 0}, {0, 0}, {0, 0}},              // minimised
  };
  for (const Fit& c : cases) {
    const auto fit = fitGameViewport(c.drawable);
    EXPECT_EQ(fit.origin, c.origin) << c.drawable.x << "x" << c.drawable.y;
    EXPECT_EQ(fit.size, c.size) << c.drawable.x << "x" << c.drawable.y;
  }
}

TEST(GameViewportTest, LetterboxedWindowDrawsTheGameBetweenBlackBars) {
  scenetest::SceneRig rig({1024, 768});
  ASSERT_TRUE(rig.ready()) << rig.error();
  // The engine is told the size of the band, not of the window, so game code never lays anything
  // out under the bars.
  EXPECT_EQ(rig.engine().screenSize(), glm::ivec2(1024, 576));
  // A white strip along the bottom edge of the interface.
  plat::GameObject& canvas = rig.engine().world().createObject("Canvas");
  canvas.addComponent<plat::Canvas>();
  plat::GameObject& strip = rig.engine().world().createObject("Strip", &canvas);
  auto& rect = strip.addComponent<plat::RectTransform>();
  // Anchored across the full width with the pivot at its foot, the strip grows upwards from the
  // bottom edge.
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({1, 0});
  rect.setPivot({0.5f, 0});
  rect.setSizeDelta({0, 20});
  strip.addComponent<plat::Image>();

  const plat::gfx::Image image = rig.frameAndDraw();
  EXPECT_TRUE(scenetest::looksLike(image.pixel(512, 10), {0, 0, 0}, 0)) << "bar above";
  EXPECT_TRUE(scenetest::looksLike(image.pixel(512, 760), {0, 0, 0}, 0)) << "bar below";
  EXPECT_GT(image.pixel(512, 100).z, 150) << "sky at the top of the band";
  // Image rows count from the top, so the band ends at row 768 - 96 = 672. Row 667 is inside the
  // strip and row 677 already in the bar.
  EXPECT_TRUE(scenetest::looksLike(image.pixel(512, 768 - 96 - 5), {255, 255, 255}, 0)) << "the strip sits on the band's edge";
  EXPECT_TRUE(scenetest::looksLike(image.pixel(512, 768 - 96 + 5), {0, 0, 0}, 0));
}

}  // namespace
