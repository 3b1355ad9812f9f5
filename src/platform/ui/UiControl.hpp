#pragma once

#include <cstdint>

#include "platform/core/Component.hpp"
#include "platform/input/Touch.hpp"

namespace plat {

class Input;

// The per-frame calls a control does something in (see UiControl::frameCalls).
enum UiFrameCall : std::uint8_t {
  kSyncVisualsCall = 1,
  kReadInputCall = 2,
};

// A control of the interface model (button, toggle, text entry, progress bar, axis
// control). The interface pass drives it in the frame's input phase, while it is
// enabled and its object active:
//  - syncVisuals(): before every layout, to show its state (tints, checkmark, fill);
//  - the pointer hooks, for controls that receive pointers: a finger came down on
//    the element (or a child without a handler of its own), stays down (each frame,
//    over: the finger is still on it), or lifted or was cancelled (over: it lifted on
//    the element). A finger that came down on a control is this control's until it lifts;
//  - readInput(): after the pointers, for held keys and typed text;
//  - readKeyPresses(): last, in a frame in which a key went down, front to back (the
//    topmost element first, over every canvas). A control that acts on a key takes
//    it (Input::takeKeyPress), so one press is one action, and the controls are
//    listed before any acts: one shown by this very press does not hear it.
class UiControl : public Component {
 public:
  virtual bool receivesPointer() const { return false; }
  virtual void pointerDown(const PointerEvent& /*event*/) {}
  virtual void pointerHeld(const PointerEvent& /*event*/, bool /*over*/) {}
  virtual void pointerUp(const PointerEvent& /*event*/, bool /*over*/) {}
  virtual void readInput(const Input& /*input*/) {}
  virtual void readKeyPresses(Input& /*input*/) {}
  virtual void syncVisuals() {}
  // Which of syncVisuals and readInput (UiFrameCall) the control does something in:
  // the interface calls only those. Asked when the live controls are listed, so it
  // must not change while the control lives. Every call, unless a control says less.
  virtual std::uint8_t frameCalls() const { return kSyncVisualsCall | kReadInputCall; }
  // Keyboard and gamepad focus (see KeyboardFocus): a control the focus ring can
  // land on, what pressing it from the keys does, and the panels that hold a ring.
  virtual bool focusable() const { return false; }
  virtual void activate() {}
  virtual bool isFocusScope() const { return false; }

 protected:
  UiControl() = default;
};

}  // namespace plat
