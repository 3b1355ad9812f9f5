#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/input/Input.hpp"
#include "platform/ui/UiControl.hpp"

namespace plat {

class RectTransform;

// An on-screen control that feeds a named virtual axis ("Vertical"): a finger that
// comes down on it and drags up or down sets the axis to the drag from where it came
// down, dragRange canvas units giving full deflection, clamped to -1..1; the axis
// goes back to 0 when the finger lifts. While no finger holds it, the keys feed the
// same axis: Up or W +1, Down or S -1. When neither is in use the control leaves the
// axis alone, so that other sources (a gamepad) can set it.
//
// Its knob, when it has one, shows the axis whatever feeds it (finger, keys, gamepad):
// it sits knobTravel canvas units up at +1 and down at -1, follows the axis at once,
// and springs back to the middle when the axis is let go.
//
// The axis is found by its name once, when the control wakes: axisName is a setting
// of the scene, not changed in play.
class AxisControl : public UiControl {
 public:
  std::string axisName = "Vertical";
  float dragRange = 100.0f;
  RectTransform* knob = nullptr;
  float knobTravel = 100.0f;

  float value() const { return value_; }

  bool receivesPointer() const override { return true; }
  void pointerDown(const PointerEvent& event) override;
  void pointerHeld(const PointerEvent& event, bool over) override;
  void pointerUp(const PointerEvent& event, bool over) override;
  void readInput(const Input& input) override;
  void syncVisuals() override;
  std::uint8_t frameCalls() const override { return kSyncVisualsCall | kReadInputCall; }

 protected:
  void awake() override;
  void onDisable() override;

 private:
  enum class Source { None, Finger, Keys };
  void feed(float value, Source source);
  float pixelsForFullDeflection() const;
  // Found when the control wakes, or at its first use should that come first.
  Input::AxisSlot axisSlot();

  RectTransform* rect_ = nullptr;
  Input::AxisSlot axis_;
  bool axisFound_ = false;
  int finger_ = -1;
  glm::vec2 pressPosition_{0.0f};
  float value_ = 0.0f;
  Source source_ = Source::None;
  float knobAt_ = 0.0f;  // where the knob is shown, -1..1
  double knobMovedAt_ = -1.0;
};

}  // namespace plat
