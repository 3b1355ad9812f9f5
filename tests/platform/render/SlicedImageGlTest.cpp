#include "support/gl/SceneRig.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/core/World.hpp"

namespace {

using scenetest::looksLike;

constexpr glm::u8vec4 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
constexpr int kPicture = 16;
constexpr int kFrame = 4;

// A 16 x 16 picture: a red frame 4 pixels wide round a blue middle.
plat::gfx::Image framed() {
  plat::gfx::Image image(kPicture, kPicture);
  for (int y = 0; y < kPicture; ++y)
    for (int x = 0; x < kPicture; ++x) {
      const bool frame = x < kFrame || y < kFrame || x >= kPicture - kFrame || y >= kPicture - kFrame;
      image.setPixel(x, y, frame ? kRed : kBlue);
    }
  return image;
}

// The framed picture stretched over a wide rectangle, and sliced over one of the same
// size with its frame drawn 20 pixels wide (0.2 picture pixels per canvas unit).
class SlicedImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rig.ready()) << rig.error();
    rig.writePicture("sprites/framed.png", framed());
    sprite = {"framed", "sprites/framed.png", {0, 0}, {kPicture, kPicture}, {kPicture, kPicture}};
    plat::GameObject& canvas = rig.engine().world().createObject("Canvas");
    canvas.addComponent<plat::Canvas>();
    stretched = &image(canvas, "Stretched", {100, 500});
    sliced = &image(canvas, "Sliced", {100, 200});
    sliced->imageType = plat::ImageType::Sliced;
    sliced->border = glm::vec4(kFrame);
    sliced->pixelsPerUnit = 0.2f;
  }

  plat::Image& image(plat::GameObject& canvas, const char* name, glm::vec2 bottomLeft) {
    plat::GameObject& o = rig.engine().world().createObject(name, &canvas);
    auto& rect = o.addComponent<plat::RectTransform>();
    rect.setAnchors({0, 0});
    rect.setPivot({0, 0});
    rect.setAnchoredPosition(bottomLeft);
    rect.setSizeDelta(kSize);
    auto& picture = o.addComponent<plat::Image>();
    picture.sprite = &sprite;
    return picture;
  }

  // The drawn pixel at a point of an image, from its rectangle's top-left corner.
  static glm::u8vec4 at(const plat::gfx::Image& shot, const plat::Image& image, glm::vec2 fromTopLeft) {
    const plat::Rect r = image.gameObject().getComponent<plat::RectTransform>()->screenRect();
    return shot.pixel(static_cast<int>(r.min.x + fromTopLeft.x), shot.height - 1 - static_cast<int>(r.max.y - fromTopLeft.y));
  }

  static constexpr glm::vec2 kSize{400, 100};
  scenetest::SceneRig rig{{1280, 720}};
  plat::Sprite sprite;
  plat::Image* stretched = nullptr;
  plat::Image* sliced = nullptr;
};

TEST_F(SlicedImageTest, KeepsTheFrameAtItsOwnWidthWhereAStretchedPictureWidensIt) {
  const plat::gfx::Image shot = rig.frameAndDraw();
  // Stretched, the frame is a quarter of the picture each way: 100 pixels at the sides.
  EXPECT_TRUE(looksLike(at(shot, *stretched, {60, 50}), {255, 0, 0})) << "stretched: the left side is wide";
  EXPECT_TRUE(looksLike(at(shot, *stretched, {200, 50}), {0, 0, 255})) << "stretched: the middle";
  // Sliced, every side is 20 pixels, the corners too, and all between is the middle.
  struct Point {
    glm::vec2 at;
    glm::ivec3 colour;
    const char* where;
  };
  const Point points[] = {
      {{8, 8}, {255, 0, 0}, "top-left corner"},       {{392, 92}, {255, 0, 0}, "bottom-right corner"},
      {{8, 50}, {255, 0, 0}, "left side"},            {{392, 50}, {255, 0, 0}, "right side"},
      {{200, 8}, {255, 0, 0}, "top side"},            {{200, 92}, {255, 0, 0}, "bottom side"},
      {{60, 50}, {0, 0, 255}, "middle, near the left"}, {{340, 50}, {0, 0, 255}, "middle, near the right"},
      {{200, 50}, {0, 0, 255}, "middle"},
  };
  for (const Point& p : points) EXPECT_TRUE(looksLike(at(shot, *sliced, p.at), p.colour)) << "sliced: " << p.where;
}

}  // namespace
