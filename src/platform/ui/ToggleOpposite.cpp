/*
 * Pushes the inverse of the sibling Toggle's state to the opposite toggle, doing nothing when
 * either is missing.
 */
#include "platform/ui/ToggleOpposite.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Toggle.hpp"

namespace plat {

void ToggleOpposite::Follow() {
  auto* own = gameObject().getComponent<Toggle>();
  if (own != nullptr && opposite != nullptr) opposite->setIsOn(!own->isOn());
}

}  // namespace plat
