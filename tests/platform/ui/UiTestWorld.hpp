#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiComponents.hpp"
#include "support/TestEngine.hpp"

namespace uitest {

// A script that handles pointers and notes what it receives, and what touches its
// late update sees.
class PointerProbe : public plat::Behaviour {
 public:
  std::vector<std::string> events;
  std::vector<plat::PointerEvent> ups;
  bool noteLateTouches = false;

  void onPointerDown(const plat::PointerEvent& e) override { events.push_back("down:" + std::to_string(e.fingerId)); }
  void onPointerUp(const plat::PointerEvent& e) override {
    events.push_back("up:" + std::to_string(e.fingerId));
    ups.push_back(e);
  }
  void lateUpdate() override {
    if (!noteLateTouches) return;
    for (const plat::Touch& t : engine().input().touches())
      events.push_back(std::string("late:") + (t.phase == plat::TouchPhase::Began ? "began" : t.phase == plat::TouchPhase::Ended ? "ended" : "other"));
  }
};

// A script with no pointer hooks: operations for controls to call.
class Counter : public plat::Behaviour {
 public:
  int count = 0;
  void Count() { ++count; }
};

// Like the menu's option handler: reads the toggle's state when its value changes.
class OptionWatcher : public plat::Behaviour {
 public:
  plat::Toggle* toggle = nullptr;
  std::vector<bool> seen;
  void Opcoes() { seen.push_back(toggle->isOn()); }
};

inline plat::ComponentRegistry makeRegistry() {
  plat::ComponentRegistry r;
  plat::registerUiComponents(r);
  r.add<PointerProbe>("PointerProbe");
  r.add<Counter>("Counter").method("Count", &Counter::Count);
  r.add<OptionWatcher>("OptionWatcher").method("Opcoes", &OptionWatcher::Opcoes);
  return r;
}

// An engine with a canvas on a 1280x720 screen (one canvas unit per pixel), and
// helpers to build elements and move fingers a frame at a time.
class UiTest : public ::testing::Test {
 protected:
  UiTest() : engine(testsupport::optionsIn(temp), makeRegistry()) {
    canvasObject = &engine.world().createObject("Canvas");
    canvas = &canvasObject->addComponent<plat::Canvas>();
  }

  // An element anchored at the canvas centre: position is its centre's offset.
  plat::GameObject& element(const std::string& name, plat::GameObject* parent, glm::vec2 position, glm::vec2 size) {
    plat::GameObject& o = engine.world().createObject(name, parent != nullptr ? parent : canvasObject);
    auto& rect = o.addComponent<plat::RectTransform>();
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return o;
  }
  plat::Image& image(const std::string& name, plat::GameObject* parent, glm::vec2 position, glm::vec2 size) {
    return element(name, parent, position, size).addComponent<plat::Image>();
  }
  void bind(plat::Action& action, Counter& counter) {
    action.bind(counter.gameObject(), *engine.registry().find("Counter")->method("Count"));
  }
  // A button with an image as its target graphic, clicking into a Counter on it.
  plat::Button& button(const std::string& name, plat::GameObject* parent, glm::vec2 position, glm::vec2 size) {
    plat::Image& img = image(name, parent, position, size);
    auto& b = img.gameObject().addComponent<plat::Button>();
    b.targetGraphic = &img;
    bind(b.onClick, img.gameObject().addComponent<Counter>());
    return b;
  }
  static int clicks(const plat::Component& c) { return c.gameObject().getComponent<Counter>()->count; }

  // The canvas centre in pixels on the 1280x720 screen.
  static glm::vec2 at(glm::vec2 offset) { return glm::vec2(640.0f, 360.0f) + offset; }

  void frame() { engine.frame(1.0 / 60.0); }
  void down(glm::vec2 p, int finger = 0) {
    engine.input().pointerDown(finger, p);
    frame();
  }
  void move(glm::vec2 p, int finger = 0) {
    engine.input().pointerMove(finger, p);
    frame();
  }
  void up(glm::vec2 p, int finger = 0) {
    engine.input().pointerUp(finger, p);
    frame();
  }
  void tap(glm::vec2 p) {
    down(p);
    up(p);
  }

  testsupport::TempFolder temp;
  plat::Engine engine;
  plat::GameObject* canvasObject = nullptr;
  plat::Canvas* canvas = nullptr;
};

}  // namespace uitest
