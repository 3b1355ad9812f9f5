/*
 * Turns SDL's queued events into calls on the engine and its Input. pump() drains the queue
 * through handle(), which sorts events to handlers by type, and then applies the vertical axis
 * that keys and the stick have fed on the way. Pointer events pass through fingers_, which ties a
 * press to its moves and its lift by one id, and through viewport_, which refreshScreen() keeps in
 * step with the window.
 */
#include "platform/window/EventPump.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/window/Window.hpp"
#include "platform/window/KeyMapping.hpp"

namespace plat {

namespace {
// The mouse's key in fingers_. handleFinger() drops events with this touch device, so no finger
// can take the mouse's place.
constexpr FingerIds::Source kMouse{SDL_MOUSE_TOUCHID, 0};
}  // namespace

void EventPump::chooseHints() {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // A phone's back button arrives as a key rather than closing the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

EventPump::EventPump(Engine& engine, gfx::Window& window)
    : engine_(engine), window_(window), keyboard_(window.sdlWindow()) {
  engine_.ui().setScreenKeyboard(&keyboard_);
  refreshScreen();
}

EventPump::~EventPump() {
  // keyboard_ dies with this object, so the interface must let go of it first.
  engine_.ui().setScreenKeyboard(nullptr);
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

void EventPump::refreshScreen() {
  viewport_ = gfx::fitGameViewport(window_.drawableSize());
  keyboard_.setViewport(viewport_);
  engine_.setScreenSize(viewport_.size);
}

bool EventPump::pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event);
  // Applied once the queue is empty, so that it takes in every key and stick event of this pump.
  vertical_.apply(engine_.input());
  return !quit_;
}

glm::vec2 EventPump::fromWindowPoints(int x, int y) const {
  int pointsW = 0, pointsH = 0;
  SDL_GetWindowSize(window_.sdlWindow(), &pointsW, &pointsH);
  const glm::vec2 drawable(window_.drawableSize());
  // A high-density window has more pixels than points. In a window of 800x600 points with
  // 1600x1200 pixels, a click at (100, 150) becomes (200, 1200 - 300) = (200, 900), counted from
  // the bottom. A window without a size falls back to one pixel per point.
  const glm::vec2 perPoint = pointsW > 0 && pointsH > 0 ? drawable / glm::vec2(pointsW, pointsH) : glm::vec2(1.0f);
  return viewport_.toViewport({static_cast<float>(x) * perPoint.x, drawable.y - static_cast<float>(y) * perPoint.y});
}

glm::vec2 EventPump::fromTouch(float x, float y) const {
  const glm::vec2 drawable(window_.drawableSize());
  // SDL gives a touch as fractions of the window, y down: 0.25 on a drawable 1200 high becomes 900
  // from the bottom.
  return viewport_.toViewport({x * drawable.x, (1.0f - y) * drawable.y});
}

void EventPump::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handleFinger(event); break;
    case SDL_KEYDOWN:
      if (event.key.repeat == 0) key(keyOf(event.key.keysym), true);
      break;
    case SDL_KEYUP: key(keyOf(event.key.keysym), false); break;
    case SDL_TEXTINPUT: engine_.input().textInput(event.text.text); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: handleController(event); break;
    case SDL_WINDOWEVENT: handleWindow(event); break;
    case SDL_APP_WILLENTERBACKGROUND:
      background_ = true;
      focus(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      focus(true);
      break;
    case SDL_QUIT: quit_ = true; break;
    default: break;
  }
}

void EventPump::handleMouse(const SDL_Event& event) {
  Input& input = engine_.input();
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    if (auto id = fingers_.find(kMouse)) input.pointerMove(*id, fromWindowPoints(event.motion.x, event.motion.y));
    return;
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  const glm::vec2 at = fromWindowPoints(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    // A second press without a lift between is dropped, so one id never goes down twice.
    if (fingers_.find(kMouse)) return;
    input.pointerDown(fingers_.press(kMouse), at);
  } else if (auto id = fingers_.release(kMouse)) {
    input.pointerUp(*id, at);
  }
}

void EventPump::handleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  if (f.touchId == SDL_MOUSE_TOUCHID) return;
  Input& input = engine_.input();
  const FingerIds::Source source{f.touchId, f.fingerId};
  const glm::vec2 at = fromTouch(f.x, f.y);
  if (event.type == SDL_FINGERDOWN) {
    if (fingers_.find(source)) return;
    input.pointerDown(fingers_.press(source), at);
  } else if (event.type == SDL_FINGERMOTION) {
    if (auto id = fingers_.find(source)) input.pointerMove(*id, at);
  } else if (auto id = fingers_.release(source)) {
    input.pointerUp(*id, at);
  }
}

void EventPump::handleWindow(const SDL_Event& event) {
  window_.handleEvent(event);
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: refreshScreen(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focus(false); break;
    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
    default: break;
  }
}

void EventPump::handleController(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // On arrival the event's which is a device index, on removal an instance id, hence the
      // search through the open controllers below.
      if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) controllers_.push_back(c);
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      const auto gone = std::find_if(controllers_.begin(), controllers_.end(), [&](SDL_GameController* c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == event.cdevice.which;
      });
      if (gone == controllers_.end()) break;
      SDL_GameControllerClose(*gone);
      controllers_.erase(gone);
      // The departed stick sends no more motion, so its last deflection would stay on the axis.
      vertical_.stick(0);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto k = keyOf(static_cast<SDL_GameControllerButton>(event.cbutton.button)))
        key(*k, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) vertical_.stick(event.caxis.value);
      break;
    default: break;
  }
}

void EventPump::key(Key k, bool down) {
  if (down)
    engine_.input().keyDown(k);
  else
    engine_.input().keyUp(k);
  // Gamepad buttons come through here too, so the d-pad reaches the vertical axis as the arrow
  // keys do.
  vertical_.key(k, down);
}

void EventPump::focus(bool focused) {
  if (!focused) {
    // The lift of a finger that is down now may never arrive.
    released_.clear();
    // releaseAll() appends, hence the clear before it. Afterwards find() knows none of these
    // fingers, so their late moves and lifts are ignored and cannot follow the cancel.
    fingers_.releaseAll(released_);
    for (int id : released_) engine_.input().pointerCancel(id);
  }
  engine_.setApplicationFocus(focused);
}

}  // namespace plat
