/*
 * Checks the border widths that an image hands to the renderer for its nine-slice drawing. Each
 * table row builds a sprite, an image and a placement, calls appendDrawItems, and compares the
 * resulting draw item with widths worked out by hand. A second test covers an image that asks for
 * slicing but has no sprite.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Image.hpp"

namespace {

struct BorderCase {
  const char* what;
  glm::vec4 border;  // left, bottom, right, top in sprite pixels
  float pixelsPerUnit;
  glm::vec2 scale;  // screen pixels per canvas unit
  glm::vec2 size;   // the rectangle in canvas units
  glm::vec4 drawn;  // screen pixels
};

// The expected width is border / pixelsPerUnit * scale, with one shrink factor for all four sides
// when a pair does not fit. At scale 2 the 30 by 200 rectangle is 60 pixels wide, but its side
// borders want 60 + 60, so everything halves: 60 becomes 30 and 20 becomes 10.
TEST(SlicedImageBorderTest, BordersFollowTheCanvasScaleAndShrinkEvenlyInASmallRectangle) {
  const BorderCase cases[] = {
      {"one sprite pixel per unit", {10, 20, 30, 40}, 1, {1, 1}, {400, 200}, {10, 20, 30, 40}},
      {"a picture painted at twice the size", {40, 40, 40, 40}, 2, {1, 1}, {400, 200}, {20, 20, 20, 20}},
      {"a phone's smaller canvas scale", {40, 40, 40, 40}, 2, {0.5f, 0.5f}, {400, 200}, {10, 10, 10, 10}},
      {"no pixels per unit counts as one", {8, 8, 8, 8}, 0, {1, 1}, {400, 200}, {8, 8, 8, 8}},
      {"too low: all four shrink alike", {30, 30, 30, 30}, 1, {1, 1}, {400, 40}, {20, 20, 20, 20}},
      {"too narrow: all four shrink alike", {30, 10, 30, 10}, 1, {2, 2}, {30, 200}, {30, 10, 30, 10}},
      {"negative borders count as none", {-5, 6, -5, 6}, 1, {1, 1}, {400, 200}, {0, 6, 0, 6}},
  };
  for (const BorderCase& k : cases) {
    SCOPED_TRACE(k.what);
    plat::Sprite sprite{"frame", "sprites/frame.png", {0, 0}, {128, 128}, {128, 128}};
    plat::Image image;
    image.sprite = &sprite;
    image.imageType = plat::ImageType::Sliced;
    image.border = k.border;
    image.pixelsPerUnit = k.pixelsPerUnit;
    plat::Placement placement;
    placement.scale = k.scale;
    // The rectangle is centred on the origin, so its extent equals k.size.
    placement.local = {-k.size * 0.5f, k.size * 0.5f};
    std::vector<plat::UiDrawItem> items;
    image.appendDrawItems(placement, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].imageType, plat::ImageType::Sliced);
    for (int side = 0; side < 4; ++side) EXPECT_FLOAT_EQ(items[0].drawnBorder[side], k.drawn[side]) << "side " << side;
  }
}

// Slicing needs a sprite, so the item falls back to Simple despite the type and border set here.
TEST(SlicedImageBorderTest, WithoutASpriteTheImageIsAPlainQuad) {
  plat::Image image;
  image.imageType = plat::ImageType::Sliced;
  image.border = glm::vec4(10.0f);
  plat::Placement placement;
  placement.local = {{0, 0}, {100, 100}};
  std::vector<plat::UiDrawItem> items;
  image.appendDrawItems(placement, items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].imageType, plat::ImageType::Simple);
}

}  // namespace
