#pragma once

#include "platform/scene/Action.hpp"
#include "platform/ui/Selectable.hpp"

namespace plat {

// An on/off switch. A click flips it. Whenever its state changes, by a click or by
// code through setIsOn, onValueChanged runs, the same way in both cases; setting the
// state it already has runs nothing. The checkmark graphic shows while it is on.
class Toggle : public Selectable {
 public:
  Graphic* graphic = nullptr;
  Action onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  // Sets the state without running onValueChanged: the scene's initial state.
  void setIsOnWithoutNotify(bool on) { isOn_ = on; }

  void syncVisuals() override;

 protected:
  void click() override { setIsOn(!isOn_); }

 private:
  bool isOn_ = true;
};

}  // namespace plat
