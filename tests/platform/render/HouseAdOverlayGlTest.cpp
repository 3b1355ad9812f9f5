/*
 * Plays a house ad over a small game interface and checks what is drawn, who gets the fingers and
 * which result is reported. SetUp() lays one tap-counting control over the whole screen, so any
 * finger the ad lets through raises its count. The tests start the ad with show(), move time on
 * through engine frames and read both the pixels and the results the callback collected.
 */
#include "support/gl/SceneRig.hpp"

#include <vector>

#include "platform/ads/ShowResult.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiControl.hpp"
#include "platform/ads/HouseAd.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"

namespace {

using plat::gfx::Image;
using scenetest::looksLike;

// A game control that counts the fingers lifted on it.
class TapCounter : public plat::UiControl {
 public:
  int taps = 0;
  bool receivesPointer() const override { return true; }
  // A finger lifted after sliding off the control still arrives here but with over false, and is
  // not counted.
  void pointerUp(const plat::PointerEvent&, bool over) override { taps += over ? 1 : 0; }
};

// The game's interface is one full-screen control; the ad shows over it.
class HouseAdOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rig.ready()) << rig.error();
    plat::World& world = rig.engine().world();
    plat::GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<plat::Canvas>();
    plat::GameObject& pad = world.createObject("Pad", &canvas);
    auto& rect = pad.addComponent<plat::RectTransform>();
    // Anchors at opposite corners with no size added make the control as large as its canvas.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setSizeDelta({0, 0});
    // Fully transparent, so the pad takes fingers without changing the pixels that the tests
    // compare.
    pad.addComponent<plat::Image>().colour = {0.0f, 0.0f, 0.0f, 0.0f};
    game = &pad.addComponent<TapCounter>();
    rig.engine().frame(1.0 / 60.0);
  }

  void show() {
    // Results are appended rather than overwritten, so comparing the whole vector also catches an
    // ad that reports twice.
    rig.engine().houseAd().show("rewardedVideo", [this](plat::ShowResult r) { results.push_back(r); });
  }
  // A frame runs between pressing and lifting, so that the interface handles them as two separate
  // events.
  void tap(glm::vec2 at) {
    rig.engine().input().pointerDown(0, at);
    rig.frameAndDraw();
    rig.engine().input().pointerUp(0, at);
    rig.frameAndDraw();
  }
  glm::vec2 skipCentre() {
    // Also called while skipping is not yet allowed, when find() gives null for this same path.
    // The lookup must therefore find the control while it is hidden, as its rectangle is read
    // straight away.
    plat::GameObject* skip = rig.engine().world().findByPath("House Ad Overlay/Panel/Skip");
    const plat::Rect r = skip->getComponent<plat::RectTransform>()->screenRect();
    return (r.min + r.max) * 0.5f;
  }
  static glm::u8vec4 at(const Image& image, glm::vec2 p) {
    // Interface points count y from the bottom and image rows from the top: in a 720-row image, y
    // 300 is row 419.
    return image.pixel(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
  }

  scenetest::SceneRig rig{{1280, 720}};
  TapCounter* game = nullptr;
  std::vector<plat::ShowResult> results;
};

constexpr glm::vec2 kMiddleLeft{200.0f, 300.0f};

TEST_F(HouseAdOverlayTest, CoversTheScreenCatchesFingersAndSkipsOnceAllowed) {
  show();
  Image image = rig.frameAndDraw();
  EXPECT_TRUE(looksLike(at(image, kMiddleLeft), {10, 26, 66}, 3)) << "the ad's backdrop over the game";
  plat::GameObject* countdown = rig.engine().world().find("House Ad Overlay/Panel/Countdown");
  ASSERT_NE(countdown, nullptr);
  const plat::Rect counter = countdown->getComponent<plat::RectTransform>()->screenRect();
  // Counts bright pixels inside the countdown's rectangle. The backdrop's red is about 10, so only
  // the white text passes 200.
  int ink = 0;
  for (float y = counter.min.y; y < counter.max.y; y += 1.0f)
    for (float x = counter.min.x; x < counter.max.x; x += 1.0f) ink += at(image, {x, y}).x > 200 ? 1 : 0;
  EXPECT_GT(ink, 100) << "\"Ad: 5\" in white";
  EXPECT_EQ(rig.engine().world().find("House Ad Overlay/Panel/Skip"), nullptr) << "no skip control yet";

  tap(kMiddleLeft);
  // Taps where the skip control will appear, to show that it does not work early and that the
  // finger does not fall through to the game either.
  tap(skipCentre());
  EXPECT_EQ(game->taps, 0) << "the game below gets no fingers";
  EXPECT_TRUE(rig.engine().houseAd().showing()) << "skipping is not allowed yet";

  while (!rig.engine().houseAd().canSkip()) rig.engine().frame(0.1);
  // Runs one more frame once skipping is allowed, before the control is looked up and tapped.
  rig.frameAndDraw();
  ASSERT_NE(rig.engine().world().find("House Ad Overlay/Panel/Skip"), nullptr);
  tap(skipCentre());
  EXPECT_EQ(results, std::vector<plat::ShowResult>{plat::ShowResult::Skipped});
  EXPECT_EQ(game->taps, 0);

  image = rig.draw();
  EXPECT_FALSE(looksLike(at(image, kMiddleLeft), {10, 26, 66}, 3)) << "the overlay is gone";
  tap(kMiddleLeft);
  EXPECT_EQ(game->taps, 1) << "the game has its fingers back";
}

TEST_F(HouseAdOverlayTest, PlayedToTheEndItFinishesAndHides) {
  show();
  // At most 60 frames of 0.1 s, six seconds in all, so an ad that never ends fails the checks
  // below instead of hanging the test.
  for (int i = 0; i < 60 && rig.engine().houseAd().showing(); ++i) rig.engine().frame(0.1);
  rig.frameAndDraw();
  EXPECT_EQ(results, std::vector<plat::ShowResult>{plat::ShowResult::Finished});
  EXPECT_FALSE(looksLike(at(rig.draw(), kMiddleLeft), {10, 26, 66}, 3));
}

}  // namespace
