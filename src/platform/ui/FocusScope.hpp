#pragma once

#include "platform/ui/UiControl.hpp"

namespace plat {

// Marks a panel the keyboard and gamepad can move a focus ring over: while it is the
// frontmost one shown, the ring goes over its controls only (see KeyboardFocus).
class FocusScope : public UiControl {
 public:
  bool isFocusScope() const override { return true; }
  std::uint8_t frameCalls() const override { return 0; }
};

}  // namespace plat
