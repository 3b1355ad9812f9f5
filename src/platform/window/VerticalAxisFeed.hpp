#pragma once

#include "platform/input/Key.hpp"

namespace plat {

class Input;

// Feeds the virtual axis "Vertical" from the desktop's controls: Up or W gives +1
// and Down or S -1 (both held: 0), as dragging the on-screen control up or down
// does; otherwise a gamepad's left stick, pushed up for +1. While one of them is in
// use it sets the axis before every frame, so that an on-screen AxisControl held by
// a finger, which sets it again in the frame's input phase, has the last word; when
// they all come to rest it sets 0 once and then leaves the axis to the others.
class VerticalAxisFeed {
 public:
  static constexpr const char* kAxis = "Vertical";
  // Stick travel that counts as resting, a fraction of full deflection.
  static constexpr float kDeadZone = 0.15f;

  void key(Key key, bool down);
  // The stick's raw SDL value, -32768 (pushed up) to 32767 (pulled down).
  void stick(int raw);
  // Before the frame: passes the value on.
  void apply(Input& input);

  float value() const;

 private:
  bool up_[2] = {false, false};
  bool down_[2] = {false, false};
  float stick_ = 0.0f;
  bool feeding_ = false;
};

}  // namespace plat
