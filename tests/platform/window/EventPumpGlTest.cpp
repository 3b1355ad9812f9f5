/*
 * Feeds SDL events through the event pump and checks what the engine's input, focus, sound and
 * screen size make of them. The fixture's helpers fill in and push one event each; step then pumps
 * the queue and runs an engine frame, and the tests read the result. Nothing pushed takes effect
 * before a step. Mouse coordinates are window pixels from the top left, while the engine counts
 * from the bottom left.
 */
#include "support/gl/SceneRig.hpp"

#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/AxisControl.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/window/EventPump.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {

using plat::Key;
using plat::TouchPhase;

class FocusProbe : public plat::Behaviour {
 public:
  std::vector<bool> seen;
  void onApplicationFocus(bool focused) override { seen.push_back(focused); }
};

// SDL events pushed as the window system would send them, taken by the pump, then one
// frame of the engine to apply them. SDL_PushEvent sets its own timestamps, which
// nothing here reads.
class EventPumpTest : public ::testing::Test {
 protected:
  // The pump needs a working window, hence the optional, which is filled once the rig is known to
  // be ready.
  void SetUp() override {
    ASSERT_TRUE(rig.ready()) << rig.error();
    pump.emplace(rig.engine(), rig.window());
    step();  // whatever the window sent as it opened
  }
  // The pump was built on the rig's engine and window, so it goes first.
  void TearDown() override { pump.reset(); }

  plat::Input& input() { return rig.engine().input(); }
  Uint32 windowId() { return SDL_GetWindowID(rig.window().sdlWindow()); }

  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // The which argument names the source device; SDL_TOUCH_MOUSEID marks a click that SDL made up
  // from a touch.
  void mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = windowId();
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  void mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId();
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
  }
  // Finger coordinates are fractions of the window from 0 to 1, unlike the mouse's pixels.
  void finger(Uint32 type, SDL_TouchID device, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  void key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = windowId();
    e.key.repeat = repeat;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    push(e);
  }
  void window(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId();
    e.window.event = static_cast<Uint8>(what);
    push(e);
  }
  void simple(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    push(e);
  }
  // Pumps what was pushed and runs one frame.
  bool step() {
    // The pump goes first so that this frame sees the new events. Its result turns false after a
    // quit request.
    const bool running = pump->pump();
    rig.engine().frame(1.0 / 60.0);
    return running;
  }

  scenetest::SceneRig rig{{1280, 720}};
  std::optional<plat::EventPump> pump;
};

// One click can reach SDL's queue both as a mouse event and as a touch, so the pump has to drop
// the copies in either direction or a press would count twice.
TEST_F(EventPumpTest, TheMouseIsOneFingerWithOneTouchPerPress) {
  mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
  finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 100.0f / 1280, 200.0f / 720);  // SDL's copy of the click
  mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT);
  step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touch(0).fingerId, 0);
  EXPECT_EQ(input().touch(0).phase, TouchPhase::Began);
  // The y axis is flipped: 720 - 200 = 520.
  EXPECT_EQ(input().touch(0).position, glm::vec2(100, 520)) << "pixels from the bottom-left";

  mouseMotion(150, 250);
  mouseMotion(900, 700, SDL_TOUCH_MOUSEID);  // made up from a touch: dropped
  step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input().touch(0).position, glm::vec2(150, 470));

  mouseButton(SDL_MOUSEBUTTONUP, 150, 250, SDL_BUTTON_RIGHT);
  step();
  EXPECT_EQ(input().touch(0).phase, TouchPhase::Stationary) << "other buttons do nothing";
  mouseButton(SDL_MOUSEBUTTONUP, 150, 250);
  step();
  EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
  // An ended touch stays readable for one frame and is gone in the next.
  step();
  EXPECT_EQ(input().touchCount(), 0);

  mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // made up from a touch
  mouseMotion(700, 10);  // no button held
  step();
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(EventPumpTest, FingersAreTouchesWithTheLowestFreeIds) {
  finger(SDL_FINGERDOWN, 7, 11, 0.25f, 0.5f);
  finger(SDL_FINGERDOWN, 7, 12, 0.75f, 0.25f);
  step();
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().touch(0).fingerId, 0);
  // 0.25 * 1280 = 320, and 720 - 0.5 * 720 = 360.
  EXPECT_EQ(input().touch(0).position, glm::vec2(320, 360));
  EXPECT_EQ(input().touch(1).fingerId, 1);
  EXPECT_EQ(input().touch(1).position, glm::vec2(960, 540));

  finger(SDL_FINGERMOTION, 7, 12, 0.5f, 0.5f);
  finger(SDL_FINGERUP, 7, 11, 0.25f, 0.5f);
  step();
  // The first step reports the lifted finger as ended, the second removes it from the list.
  step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touch(0).fingerId, 1);
  EXPECT_EQ(input().touch(0).position, glm::vec2(640, 360));

  mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0);
  step();
  ASSERT_EQ(input().touchCount(), 2);
  // Touches are listed in order of arrival, not by id, so the newcomer with id 0 comes second.
  EXPECT_EQ(input().touch(1).fingerId, 0) << "the freed id goes to the next finger down";
}

TEST_F(EventPumpTest, KeysAndTheGamepadFeedTheVerticalAxis) {
  struct Step {
    Uint32 type;
    SDL_Scancode code;
    float vertical;
  };
  // The rows build on each other, because keys stay held between them. With DOWN still held,
  // pressing UP cancels it to 0, and releasing DOWN then leaves +1.
  const Step steps[] = {
      {SDL_KEYDOWN, SDL_SCANCODE_W, 1.0f},   {SDL_KEYUP, SDL_SCANCODE_W, 0.0f},      {SDL_KEYDOWN, SDL_SCANCODE_DOWN, -1.0f},
      {SDL_KEYDOWN, SDL_SCANCODE_UP, 0.0f},  {SDL_KEYUP, SDL_SCANCODE_DOWN, 1.0f},   {SDL_KEYUP, SDL_SCANCODE_UP, 0.0f},
      {SDL_KEYDOWN, SDL_SCANCODE_S, -1.0f},  {SDL_KEYUP, SDL_SCANCODE_S, 0.0f},
  };
  for (const Step& s : steps) {
    key(s.type, s.code);
    step();
    EXPECT_EQ(input().axis("Vertical"), s.vertical) << SDL_GetScancodeName(s.code) << (s.type == SDL_KEYDOWN ? " down" : " up");
  }

  key(SDL_KEYDOWN, SDL_SCANCODE_W);
  step();
  EXPECT_TRUE(input().keyPressed(Key::W));
  // A repeat must not count as a new press, yet the key stays held.
  key(SDL_KEYDOWN, SDL_SCANCODE_W, 1);  // the keyboard's repeat
  step();
  EXPECT_FALSE(input().keyPressed(Key::W));
  EXPECT_TRUE(input().keyHeld(Key::W));
  // Not stepped here; the release is taken up by the first stick call below.
  key(SDL_KEYUP, SDL_SCANCODE_W);

  auto stick = [&](Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = value;
    push(e);
    step();
    return input().axis("Vertical");
  };
  // SDL reports up as negative on this axis, so the sign is turned round: -32768 gives +1, and
  // 16384, about half way down, gives -0.5.
  EXPECT_EQ(stick(-32768), 1.0f) << "pushed up";
  EXPECT_NEAR(stick(16384), -0.5f, 0.01f);
  // 2000 of 32767 is about 6 percent, small enough to be treated as no movement.
  EXPECT_EQ(stick(2000), 0.0f) << "resting";
  key(SDL_KEYDOWN, SDL_SCANCODE_W);
  EXPECT_EQ(stick(32767), 1.0f) << "a held key outranks the stick";
  key(SDL_KEYUP, SDL_SCANCODE_W);
  step();
  // The stick was left fully down by the last call, so it shows again once W is released.
  EXPECT_EQ(input().axis("Vertical"), -1.0f);

  SDL_Event shoulder{};
  shoulder.type = SDL_CONTROLLERBUTTONDOWN;
  shoulder.cbutton.button = SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
  push(shoulder);
  step();
  EXPECT_TRUE(input().keyPressed(Key::GamepadLeftShoulder));
  EXPECT_FALSE(input().keyHeld(Key::GamepadRightShoulder));
}

TEST_F(EventPumpTest, KeysDoNotOverrideAFingerOnTheOnScreenControl) {
  plat::GameObject& canvas = rig.engine().world().createObject("Canvas");
  canvas.addComponent<plat::Canvas>();
  plat::GameObject& stick = rig.engine().world().createObject("Stick", &canvas);
  stick.addComponent<plat::RectTransform>().setSizeDelta({200, 200});
  stick.addComponent<plat::Image>();
  stick.addComponent<plat::AxisControl>().dragRange = 100;
  // Lays out the new control before the first press, which has to hit it.
  step();

  mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360);
  step();
  // From y = 360 to 310 in window pixels is 50 upwards, and 50 / 100 of the drag range gives 0.5.
  mouseMotion(640, 310);  // 50 up
  step();
  EXPECT_FLOAT_EQ(input().axis("Vertical"), 0.5f);
  key(SDL_KEYDOWN, SDL_SCANCODE_S);
  step();
  step();
  EXPECT_FLOAT_EQ(input().axis("Vertical"), 0.5f) << "the finger keeps the axis";
  mouseButton(SDL_MOUSEBUTTONUP, 640, 310);
  // The lift is handled over two frames before the key's value is checked.
  step();
  step();
  EXPECT_FLOAT_EQ(input().axis("Vertical"), -1.0f) << "once it lifts the held key takes over";
}

TEST_F(EventPumpTest, FocusLostAndRegainedReachesBehavioursAndSoundOnce) {
  auto& probe = rig.engine().world().createObject("Probe").addComponent<FocusProbe>();
  mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100);
  step();
  ASSERT_EQ(input().touchCount(), 1);

  // Two losses in a row must give one notification, so the pump or the engine has to compare with
  // the current state.
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  step();
  EXPECT_EQ(probe.seen, std::vector<bool>{false});
  EXPECT_TRUE(rig.engine().audio().isPaused());
  EXPECT_FALSE(rig.engine().hasApplicationFocus());
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touch(0).phase, TouchPhase::Canceled) << "its lift will not come";

  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  step();
  EXPECT_EQ(probe.seen, (std::vector<bool>{false, true}));
  EXPECT_FALSE(rig.engine().audio().isPaused());

  // Going to the background counts as losing focus and coming back as regaining it, which adds
  // another false and true to the probe.
  simple(SDL_APP_WILLENTERBACKGROUND);
  step();
  EXPECT_TRUE(pump->inBackground());
  simple(SDL_APP_DIDENTERFOREGROUND);
  step();
  EXPECT_FALSE(pump->inBackground());
  EXPECT_EQ(probe.seen, (std::vector<bool>{false, true, false, true}));
  // The touch was cancelled when focus went, so this release has no finger to end and must not
  // create one.
  mouseButton(SDL_MOUSEBUTTONUP, 100, 100);
  step();
  EXPECT_EQ(input().touchCount(), 0) << "a lift after the cancel is nobody's";
}

TEST_F(EventPumpTest, TextResizeScreenKeyboardAndQuit) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = windowId();
  SDL_strlcpy(text.text.text, "ç", sizeof(text.text.text));
  push(text);
  step();
  EXPECT_EQ(input().typedText(), "ç");

  // 1024 by 768 is taller than 16:9, so the picture keeps the full width and a height of 1024 * 9
  // / 16 = 576.
  SDL_SetWindowSize(rig.window().sdlWindow(), 1024, 768);
  step();
  EXPECT_EQ(rig.engine().screenSize(), glm::ivec2(1024, 576)) << "the 16:9 band";
  mouseButton(SDL_MOUSEBUTTONDOWN, 512, 384);
  step();
  ASSERT_EQ(input().touchCount(), 1);
  // The band leaves (768 - 576) / 2 = 96 rows above it. The click is 384 - 96 = 288 below its top
  // edge, which is also 576 - 288 = 288 from its bottom.
  EXPECT_EQ(input().touch(0).position, glm::vec2(512, 288)) << "in the band's pixels";

  EXPECT_FALSE(SDL_IsTextInputActive()) << "no keyboard until an entry asks";
  auto& field = rig.engine().world().createObject("Entry").addComponent<plat::InputField>();
  // Focusing an entry starts SDL's text input, and unfocusing stops it; no step is needed for
  // either.
  rig.engine().ui().focus(field);
  EXPECT_TRUE(SDL_IsTextInputActive());
  rig.engine().ui().unfocus();
  EXPECT_FALSE(SDL_IsTextInputActive());

  simple(SDL_QUIT);
  EXPECT_FALSE(step());
  EXPECT_TRUE(pump->quitRequested());
}

}  // namespace
