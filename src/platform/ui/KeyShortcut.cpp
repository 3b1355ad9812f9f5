#include "platform/ui/KeyShortcut.hpp"

#include "platform/app/Log.hpp"
#include "platform/engine/Engine.hpp"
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

void KeyShortcut::update() {
  const Input& input = engine().input();
  bool pressed = false;
  for (Key k : resolved_) pressed = pressed || input.keyPressed(k);
  if (!pressed) return;
  if (const auto* button = gameObject().getComponent<Button>(); button != nullptr && !button->interactable()) return;
  onPress.invoke();
}

}  // namespace plat
