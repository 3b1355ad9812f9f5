// The keyboard's and gamepad's way round a panel: a focus ring over its controls in
// reading order, pressing the one under it, and key shortcuts taken front to back.
#include "UiTestWorld.hpp"

#include "platform/input/Input.hpp"
#include "platform/ui/FocusScope.hpp"
#include "platform/ui/KeyShortcut.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {

using uitest::UiTest;

class KeyboardFocusTest : public UiTest {
 protected:
  KeyboardFocusTest() {
    canvasObject->addComponent<plat::FocusScope>();
    // Two rows: A B on top, C below; D sits under a covering panel.
    a = &button("A", nullptr, {-200, 100}, {150, 60});
    b = &button("B", nullptr, {200, 100}, {150, 60});
    c = &button("C", nullptr, {0, -50}, {150, 60});
    d = &button("D", nullptr, {0, -200}, {150, 60});
    image("Cover", nullptr, {0, -200}, {400, 100}).setRaycastTarget(true);
    frame();
  }
  void press(plat::Key key) {
    engine.input().keyDown(key);
    frame();
    engine.input().keyUp(key);
    frame();
  }
  // The ring, as the renderer would list it: the last four items, around a control.
  bool ringAround(const plat::Button& target) {
    const auto& items = engine.ui().buildDrawList(engine.screenSize());
    const plat::Rect r = target.gameObject().getComponent<plat::RectTransform>()->screenRect();
    for (const plat::UiDrawItem& item : items)
      if (item.kind == plat::UiDrawItem::Kind::Image && item.sprite == nullptr && item.rect.max.y > r.max.y &&
          item.rect.min.y >= r.max.y - 0.5f && item.rect.min.x < r.min.x && item.rect.max.x > r.max.x)
        return true;
    return false;
  }
  int ringItems() {
    const auto& items = engine.ui().buildDrawList(engine.screenSize());
    int n = 0;
    for (const plat::UiDrawItem& item : items) n += item.sprite == nullptr && item.colour == glm::vec4(1.0f, 0.82f, 0.2f, 1.0f);
    return n;
  }
  plat::Button* a = nullptr;
  plat::Button* b = nullptr;
  plat::Button* c = nullptr;
  plat::Button* d = nullptr;
};

TEST_F(KeyboardFocusTest, TheRingMovesInReadingOrderOverUncoveredControlsAndPressesTheOneUnderIt) {
  EXPECT_EQ(ringItems(), 0) << "no ring before a key moves it";
  press(plat::Key::Enter);
  EXPECT_EQ(clicks(*a) + clicks(*b) + clicks(*c), 0) << "Enter with no ring presses nothing";

  struct Step {
    plat::Key key;
    plat::Button* ring;
  };
  // D is covered: the ring never lands on it.
  const std::vector<Step> steps = {{plat::Key::Tab, a},  {plat::Key::Tab, b},   {plat::Key::Down, c}, {plat::Key::Right, a},
                                   {plat::Key::Up, c},   {plat::Key::Left, b},  {plat::Key::Tab, c}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    press(steps[i].key);
    EXPECT_TRUE(ringAround(*steps[i].ring));
    EXPECT_EQ(ringItems(), 4);
  }
  press(plat::Key::Enter);
  press(plat::Key::GamepadA);
  EXPECT_EQ(clicks(*c), 2);
  EXPECT_EQ(clicks(*a) + clicks(*b) + clicks(*d), 0);

  tap(at({-200, 100}));
  EXPECT_EQ(clicks(*a), 1);
  EXPECT_EQ(ringItems(), 0) << "a touch hides the ring";
  press(plat::Key::Enter);
  EXPECT_EQ(clicks(*c), 2) << "and Enter no longer presses what it was on";
}

TEST_F(KeyboardFocusTest, APanelInFrontTakesTheRingAndItsKeysFromWhatItCovers) {
  press(plat::Key::Tab);
  ASSERT_TRUE(ringAround(*a));
  // A dialog over everything, with its own scope and a shortcut; the canvas behind
  // has one on the same key.
  auto& behind = canvasObject->addComponent<plat::KeyShortcut>();
  behind.keys = {"Escape"};
  auto& behindCount = canvasObject->addComponent<uitest::Counter>();
  bind(behind.onPress, behindCount);
  behind.awake();
  plat::GameObject& dialog = image("Dialog", nullptr, {0, 0}, {1280, 720}).gameObject();
  dialog.addComponent<plat::FocusScope>();
  plat::Button& ok = button("OK", &dialog, {0, 0}, {200, 80});
  auto& close = ok.gameObject().addComponent<plat::KeyShortcut>();
  close.keys = {"Escape"};
  bind(close.onPress, *ok.gameObject().getComponent<uitest::Counter>());
  close.awake();
  frame();

  press(plat::Key::Tab);
  EXPECT_TRUE(ringAround(ok));
  press(plat::Key::Down);
  EXPECT_TRUE(ringAround(ok)) << "only the dialog's controls";
  press(plat::Key::Escape);
  EXPECT_EQ(clicks(ok), 1);
  EXPECT_EQ(behindCount.count, 0) << "the press went to the dialog alone";

  dialog.setActive(false);
  frame();
  press(plat::Key::Escape);
  EXPECT_EQ(behindCount.count, 1);
  press(plat::Key::Tab);
  EXPECT_TRUE(ringAround(*a)) << "the ring starts over on the panel behind";
}

// Frames without a key still move the ring off a control a panel in front covers;
// once hidden, the ring starts over on the first control at the next key.
TEST_F(KeyboardFocusTest, WithoutKeysTheRingLeavesWhatAPanelCoversAndStartsOverAfterward) {
  press(plat::Key::Tab);
  press(plat::Key::Tab);
  ASSERT_TRUE(ringAround(*b));
  plat::GameObject& dialog = image("Dialog", nullptr, {0, 0}, {1280, 720}).gameObject();
  dialog.addComponent<plat::FocusScope>();
  plat::Button& ok = button("OK", &dialog, {0, 0}, {200, 80});
  frame();
  EXPECT_EQ(ringItems(), 0) << "the panel in front took the ring, no key pressed";
  dialog.setActive(false);
  frame();
  EXPECT_EQ(ringItems(), 0);
  press(plat::Key::Tab);
  EXPECT_TRUE(ringAround(*a)) << "starts over on the panel behind";

  press(plat::Key::Tab);
  tap(at({600, -340}));
  EXPECT_EQ(ringItems(), 0) << "a touch hides the ring";
  dialog.setActive(true);
  frame();
  dialog.setActive(false);
  frame();
  press(plat::Key::Tab);
  EXPECT_TRUE(ringAround(*a)) << "a hidden ring starts on the first control";
  dialog.setActive(true);
  frame();
  press(plat::Key::Tab);
  EXPECT_TRUE(ringAround(ok));
}

}  // namespace
