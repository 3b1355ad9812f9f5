/*
 * Checks when a toggle runs its change handler and how its state shows in the draw list. The
 * fixture builds a box with a checkmark inside it and binds an OptionWatcher, which records the
 * state it reads on each call. The tests then change the toggle by tap and by code, and compare
 * the recorded sequence or the items drawn.
 */
#include "UiTestWorld.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {

using uitest::OptionWatcher;
using uitest::UiTest;

class ToggleTest : public UiTest {
 protected:
  ToggleTest() : UiTest() {
    plat::Image& box = image("Movimento", nullptr, {0, 0}, {60, 60});
    plat::Image& check = image("Checkmark", &box.gameObject(), {0, 0}, {40, 40});
    // The checkmark covers the box's centre, where the tests tap, so it must not take the pointer
    // itself.
    check.setRaycastTarget(false);
    toggle = &box.gameObject().addComponent<plat::Toggle>();
    toggle->targetGraphic = &box;
    toggle->graphic = &check;
    watcher = &box.gameObject().addComponent<OptionWatcher>();
    watcher->toggle = toggle;
    // The method is looked up by its registered names, so these strings must match those in
    // makeRegistry.
    toggle->onValueChanged.bind(box.gameObject(), *engine.registry().find("OptionWatcher")->method("Opcoes"));
  }
  plat::Toggle* toggle = nullptr;
  OptionWatcher* watcher = nullptr;
};

TEST_F(ToggleTest, SettingTheStateFromCodeRunsTheHandlerAsAClickWouldOnlyWhenItChanges) {
  ASSERT_TRUE(toggle->isOn());
  toggle->setIsOn(true);
  EXPECT_TRUE(watcher->seen.empty()) << "same state: no handler";
  toggle->setIsOn(false);
  EXPECT_EQ(watcher->seen, (std::vector<bool>{false}));
  toggle->setIsOn(false);
  EXPECT_EQ(watcher->seen.size(), 1u);
  tap(at({0, 0}));
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true})) << "a click runs the same handler, after the change";
  tap(at({0, 0}));
  EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true, false}));
  // Changes the state from off to on without adding a fourth entry.
  toggle->setIsOnWithoutNotify(true);
  EXPECT_EQ(watcher->seen.size(), 3u);

  toggle->setInteractable(false);
  tap(at({0, 0}));
  EXPECT_TRUE(toggle->isOn()) << "a toggle that is not interactable ignores clicks";
  toggle->setIsOn(false);
  EXPECT_EQ(watcher->seen.size(), 4u) << "but code still sets it, with its handler";
}

TEST_F(ToggleTest, TheCheckmarkShowsWhileOnAndTheNormalColourSetByCodeTintsTheBox) {
  toggle->setNormalColour({0.4f, 0.4f, 0.4f, 1.0f});
  // The reference is kept, and the later buildDrawList calls refill the same list, so items shows
  // the newest build.
  auto& items = engine.ui().buildDrawList(engine.screenSize());
  // The box comes first and its child checkmark second, so items[0] carries the tint.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].colour, glm::vec4(0.4f, 0.4f, 0.4f, 1.0f));
  toggle->setIsOn(false);
  engine.ui().buildDrawList(engine.screenSize());
  ASSERT_EQ(items.size(), 1u) << "the checkmark is hidden";
  toggle->setNormalColour({1, 1, 1, 1});
  EXPECT_EQ(toggle->colours().pressed, plat::ColourBlock{}.pressed) << "only the normal colour changes";
  toggle->setIsOn(true);
  engine.ui().buildDrawList(engine.screenSize());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].colour, glm::vec4(1, 1, 1, 1));
}

}  // namespace
