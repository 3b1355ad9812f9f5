#pragma once

#include <vector>

#include "platform/core/Weak.hpp"
#include "platform/ui/Rect.hpp"

namespace plat {

class Input;
class UiControl;
class UiSystem;

// The focus ring of the keyboard and gamepad. In the frame's input phase, before the
// key shortcuts, it looks at the frontmost FocusScope shown: Tab, Down and Right move
// the ring to the next of its controls in reading order (top to bottom, then left to
// right), Up and Left to the previous one; Enter and the gamepad's A press the one
// under the ring. Only controls that can be pressed and that no other element covers
// count. The ring shows from the first move and hides at the next touch; Enter does
// nothing here while it hides (it is left to the panel's default control). While a
// text entry has the typing, only Tab moves the ring (and ends the typing).
class KeyboardFocus {
 public:
  // Before anything else in the frame's keys: a touch hides the ring.
  void hideOnTouch(const Input& input);
  // Whether the ring shows unless this frame's keys move it away. While it does not,
  // a frame without a key pressed leaves it as it is and need not be read: nothing
  // the ring remembers (its panel, its control) counts until a key moves it, and
  // that key's frame looks at the panel and its controls afresh.
  bool ringMayShow() const { return shown_; }
  // frontToBack: this frame's live controls, topmost first.
  void readKeys(Input& input, UiSystem& ui, const std::vector<UiControl*>& frontToBack);
  // Where to draw the ring, when it shows: around the control with the focus.
  bool ringShown() const;
  Rect ringRect() const;

 private:
  void gather(UiSystem& ui, const std::vector<UiControl*>& frontToBack);
  void move(int step);

  std::vector<UiControl*> candidates_;
  Weak<UiControl> focused_;
  const UiControl* scope_ = nullptr;
  bool shown_ = false;
};

}  // namespace plat
