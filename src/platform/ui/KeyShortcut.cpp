#include "platform/ui/KeyShortcut.hpp"

#include "platform/app/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/KeyNames.hpp"
#include "platform/ui/Button.hpp"

namespace plat {

void KeyShortcut::awake() {
  resolved_.clear();
  for (const std::string& name : keys) {
    if (const std::optional<Key> k = keyNamed(name))
      resolved_.push_back(*k);
    else
      log::error("key shortcut on " + gameObject().path() + ": no key named \"" + name + "\"");
  }
}

void KeyShortcut::readKeyPresses(Input& input) {
  // Most frames press no key: those need no look at the button.
  if (!input.anyKeyDown()) return;
  // An earlier shortcut's press may have hidden this one.
  if (!enabled() || !gameObject().activeInHierarchy()) return;
  if (const auto* button = gameObject().getComponent<Button>(); button != nullptr && !button->interactable()) return;
  bool pressed = false;
  for (Key k : resolved_) pressed = input.takeKeyPress(k) || pressed;
  if (pressed) onPress.invoke();
}

}  // namespace plat
