#pragma once

#include <string>
#include <vector>

#include "platform/input/Key.hpp"
#include "platform/scene/Action.hpp"
#include "platform/ui/UiControl.hpp"

namespace plat {

// Runs its bound operations when one of its keys goes down, while its object is
// active: the keyboard's and gamepad's way to press a control (Escape on the pause
// button, Enter on a dialog's OK). A button it sits on must be interactable. The
// topmost shortcut bound to a key takes its press (see UiControl), so that a key
// shared by a panel and what it covers acts once, on the panel.
class KeyShortcut : public UiControl {
 public:
  std::vector<std::string> keys;
  Action onPress;

  // Room for the usual few keys, so that a shortcut first shown in play resolves
  // them without allocating.
  KeyShortcut() { resolved_.reserve(4); }

  void awake() override;
  void readKeyPresses(Input& input) override;
  std::uint8_t frameCalls() const override { return 0; }

 private:
  std::vector<Key> resolved_;
};

}  // namespace plat
