#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/input/Key.hpp"
#include "platform/scene/Action.hpp"

namespace plat {

// Runs its bound operations when one of its keys goes down, while its object is
// active: the keyboard's and gamepad's way to press a control (Escape on the pause
// button, Enter on a dialog's OK). A button it sits on must be interactable.
class KeyShortcut : public Behaviour {
 public:
  std::vector<std::string> keys;
  Action onPress;

  // Room for the usual few keys, so that a shortcut first shown in play resolves
  // them without allocating.
  KeyShortcut() { resolved_.reserve(4); }

  void awake() override;
  void update() override;

 private:
  std::vector<Key> resolved_;
};

}  // namespace plat
