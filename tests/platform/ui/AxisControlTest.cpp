/*
 * Drives an on-screen control by finger, by keys and by another source, and checks the value that
 * arrives on the "Vertical" axis. The fixture puts the control on a pad and sets a drag range of
 * 100 canvas units, so a drag's height divided by 100 is the expected value. Later tests cover the
 * knob that shows the axis, and axes reached by slot instead of by name.
 */
#include "platform/ui/AxisControl.hpp"
#include "UiTestWorld.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"

#include <cmath>
#include <functional>
#include <string>

#include "platform/input/Input.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

using uitest::UiTest;

// Reads the axis where the flight controller does: in the fixed step.
class PitchReader : public plat::Behaviour {
 public:
  std::vector<float> seen;
  void fixedUpdate() override { seen.push_back(engine().input().axis("Vertical")); }
};

class AxisControlTest : public UiTest {
 protected:
  AxisControlTest() : UiTest() {
    plat::Image& pad = image("Pitch", nullptr, {0, 0}, {200, 400});
    axis = &pad.gameObject().addComponent<plat::AxisControl>();
    axis->dragRange = 100.0f;
  }
  float vertical() { return engine.input().axis("Vertical"); }
  plat::AxisControl* axis = nullptr;
};

TEST_F(AxisControlTest, AFingerDragFeedsTheAxisFromMinusOneToOneAndReleaseGivesZero) {
  struct Drag {
    float dy;
    float value;
  };
  // The value is dy / 100 held to -1 to 1: 50 gives 0.5, while 300 stops at 1 and -250 at -1.
  const Drag drags[] = {{0, 0}, {50, 0.5f}, {100, 1}, {300, 1}, {-30, -0.3f}, {-250, -1}};
  for (const auto& d : drags) {
    SCOPED_TRACE(d.dy);
    // Starts away from the pad's centre and then also moves 30 to the side, so only the height
    // gained since the touch may count.
    down(at({10, -20}));
    move(at({40, -20 + d.dy}));
    EXPECT_NEAR(vertical(), d.value, 1e-5f);
    EXPECT_NEAR(axis->value(), d.value, 1e-5f);
    up(at({40, -20 + d.dy}));
    EXPECT_EQ(vertical(), 0.0f);
  }
}

TEST_F(AxisControlTest, TheFixedStepOfTheSameFrameSeesTheDrag) {
  auto& reader = engine.world().createObject("Aviao").addComponent<PitchReader>();
  down(at({0, 0}));
  // Given straight to the input, with a single frame after it, so the fixed step has to see the
  // drag within that frame and not one later.
  engine.input().pointerMove(0, at({0, 50}));
  engine.frame(0.02);
  ASSERT_FALSE(reader.seen.empty());
  EXPECT_NEAR(reader.seen.back(), 0.5f, 1e-5f);
}

TEST_F(AxisControlTest, DragRangeIsInCanvasUnitsSoTheFeelIsTheSameOnAPhone) {
  engine.setScreenSize({2340, 1080});
  // Screen pixels for one canvas unit. A drag of 50 * s pixels is 50 units whatever the screen,
  // and so half of the range.
  const float s = canvas->scaleFactor({2340, 1080});
  down({1170, 540});
  move({1170, 540 + 50 * s});
  EXPECT_NEAR(vertical(), 0.5f, 1e-4f);
  up({1170, 540 + 50 * s});
}

TEST_F(AxisControlTest, KeysFeedTheAxisWhileNoFingerHoldsItAndIdleLeavesItAlone) {
  engine.input().keyDown(plat::Key::Up);
  frame();
  EXPECT_EQ(vertical(), 1.0f);
  engine.input().keyDown(plat::Key::S);
  frame();
  EXPECT_EQ(vertical(), 0.0f) << "both ways at once";
  engine.input().keyUp(plat::Key::Up);
  frame();
  EXPECT_EQ(vertical(), -1.0f);

  down(at({0, 0}));
  move(at({0, 20}));
  EXPECT_NEAR(vertical(), 0.2f, 1e-5f) << "the finger wins over the keys";
  up(at({0, 20}));
  EXPECT_EQ(vertical(), -1.0f) << "the key still held takes over again";
  engine.input().keyUp(plat::Key::S);
  frame();
  EXPECT_EQ(vertical(), 0.0f);

  // Another source (a gamepad) is left alone while the control is idle.
  engine.input().setAxis("Vertical", 0.7f);
  frame();
  EXPECT_EQ(vertical(), 0.7f);
}

TEST_F(AxisControlTest, HidingTheControlWhileHeldReturnsTheAxisToZero) {
  down(at({0, 0}));
  move(at({0, 80}));
  EXPECT_NEAR(vertical(), 0.8f, 1e-5f);
  axis->gameObject().setActive(false);
  // Read with no frame in between: hiding the control clears the axis at once. The late release
  // below must not bring a value back.
  EXPECT_EQ(vertical(), 0.0f);
  up(at({0, 80}));
  EXPECT_EQ(vertical(), 0.0f);
}

// The knob shows the axis whoever feeds it, and springs back home when let go.
TEST_F(AxisControlTest, TheKnobFollowsTheAxisAndSpringsBackWhenReleased) {
  plat::Image& knob = image("Knob", &axis->gameObject(), {0, 0}, {80, 80});
  axis->knob = knob.gameObject().getComponent<plat::RectTransform>();
  axis->knobTravel = 120.0f;
  const auto knobY = [&] { return axis->knob->anchoredPosition().y; };
  struct Feed {
    const char* source;
    std::function<void()> hold;
    std::function<void()> release;
    float value;
  };
  // Three sources and one expectation: the knob stands at value * 120, so at 60 for the finger,
  // -120 for the key and 90 for the gamepad.
  const Feed feeds[] = {
      {"a finger", [&] { down(at({0, 0})); move(at({0, 50})); }, [&] { up(at({0, 50})); }, 0.5f},
      {"the keys", [&] { engine.input().keyDown(plat::Key::Down); frame(); frame(); },
       [&] { engine.input().keyUp(plat::Key::Down); frame(); }, -1.0f},
      {"a gamepad", [&] { engine.input().setAxis("Vertical", 0.75f); frame(); },
       [&] { engine.input().setAxis("Vertical", 0.0f); frame(); }, 0.75f},
  };
  for (const Feed& f : feeds) {
    SCOPED_TRACE(f.source);
    f.hold();
    frame();
    EXPECT_NEAR(knobY(), f.value * 120.0f, 1e-3f);
    f.release();
    frame();  // no renderer here: the next frame's pass shows what the last one did
    EXPECT_NE(knobY(), 0.0f) << "on its way back, not there at once";
    EXPECT_LT(std::abs(knobY()), std::abs(f.value) * 120.0f);
    // Twenty more frames are enough for the knob to reach home, and it must land on exactly 0, not
    // merely close to it.
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(knobY(), 0.0f);
  }
}

// An axis found once by slot is the named axis, whichever side feeds it and however
// many axes are made after it; one not fed yet reads 0 as by name.
TEST(InputAxisSlotTest, ASlotReadsAndFeedsTheNamedAxis) {
  plat::Input input;
  const plat::Input::AxisSlot vertical = input.axisSlot("Vertical");
  EXPECT_EQ(input.axis(vertical), 0.0f);
  EXPECT_EQ(input.axis("Vertical"), 0.0f);
  input.setAxis("Vertical", 0.25f);
  EXPECT_EQ(input.axis(vertical), 0.25f);
  // Forty axes made after the slot was taken, so a slot that went stale as the store of axes grew
  // would show in the checks below.
  for (int i = 0; i < 40; ++i) input.setAxis("Axis" + std::to_string(i), static_cast<float>(i));
  const plat::Input::AxisSlot horizontal = input.axisSlot("Horizontal");
  input.setAxis(vertical, -0.5f);
  input.setAxis(horizontal, 0.75f);
  EXPECT_EQ(input.axis("Vertical"), -0.5f);
  EXPECT_EQ(input.axis("Horizontal"), 0.75f);
  EXPECT_EQ(input.axis("Axis39"), 39.0f);
  // Asking for the same name again must give the same slot, not a second axis.
  EXPECT_EQ(input.axisSlot("Vertical").index, vertical.index);
}

}  // namespace
