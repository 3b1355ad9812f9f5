#include "platform/ui/AxisControl.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/RectTransform.hpp"

namespace plat {

void AxisControl::feed(float value, Source source) {
  value_ = value;
  source_ = source;
  engine().input().setAxis(axisSlot(), value);
}

void AxisControl::awake() {
  rect_ = gameObject().getComponent<RectTransform>();
  axisSlot();
}

Input::AxisSlot AxisControl::axisSlot() {
  if (!axisFound_) {
    axis_ = engine().input().axisSlot(axisName);
    axisFound_ = true;
  }
  return axis_;
}

float AxisControl::pixelsForFullDeflection() const {
  // The element's scale on screen turns canvas units into pixels.
  const float perUnit = rect_ != nullptr ? rect_->pixelsPerUnit() : 1.0f;
  return std::max(dragRange * perUnit, 1.0f);
}

void AxisControl::pointerDown(const PointerEvent& event) {
  if (finger_ >= 0) return;
  // A layout added after the control woke is found on its first press.
  if (rect_ == nullptr) rect_ = gameObject().getComponent<RectTransform>();
  finger_ = event.fingerId;
  pressPosition_ = event.pressPosition;
  feed(0.0f, Source::Finger);
}

void AxisControl::pointerHeld(const PointerEvent& event, bool /*over*/) {
  if (event.fingerId != finger_) return;
  const float drag = (event.position.y - pressPosition_.y) / pixelsForFullDeflection();
  feed(std::clamp(drag, -1.0f, 1.0f), Source::Finger);
}

void AxisControl::pointerUp(const PointerEvent& event, bool /*over*/) {
  if (event.fingerId != finger_) return;
  finger_ = -1;
  feed(0.0f, Source::None);
}

void AxisControl::readInput(const Input& input) {
  if (finger_ >= 0) return;
  const float up = input.keyHeld(Key::Up) || input.keyHeld(Key::W) ? 1.0f : 0.0f;
  const float down = input.keyHeld(Key::Down) || input.keyHeld(Key::S) ? 1.0f : 0.0f;
  const float keys = up - down;
  if (keys != 0.0f)
    feed(keys, Source::Keys);
  else if (source_ != Source::None)
    feed(0.0f, Source::None);
}

void AxisControl::syncVisuals() {
  if (knob == nullptr) return;
  const float target = std::clamp(engine().input().axis(axisSlot()), -1.0f, 1.0f);
  // Real time, so that it springs back in a paused game too; the pass runs more than
  // once a frame.
  const double now = engine().time().realtimeSinceStartup();
  const float elapsed = knobMovedAt_ < 0.0 ? 0.0f : static_cast<float>(now - knobMovedAt_);
  knobMovedAt_ = now;
  const bool released = std::abs(target) < std::abs(knobAt_) && (target == 0.0f || target * knobAt_ < 0.0f);
  if (released) {
    // A spring: most of the way home in a tenth of a second.
    constexpr float kReturnPerSecond = 25.0f;
    const float keep = std::exp(-kReturnPerSecond * elapsed);
    knobAt_ = target + (knobAt_ - target) * keep;
    if (std::abs(knobAt_ - target) < 0.01f) knobAt_ = target;
  } else {
    knobAt_ = target;
  }
  const glm::vec2 at{knob->anchoredPosition().x, knobAt_ * knobTravel};
  if (knob->anchoredPosition() != at) knob->setAnchoredPosition(at);
}

void AxisControl::onDisable() {
  finger_ = -1;
  if (source_ != Source::None) feed(0.0f, Source::None);
}

}  // namespace plat
