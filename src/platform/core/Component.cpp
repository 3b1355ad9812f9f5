/*
 * Applies a change of the enabled flag, then tells the world and the owner.
 */
#include "platform/core/Component.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace plat {

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World& world = owner_->world();
  // Offered for starting only when really becoming active, and before refreshComponent can run
  // onEnable.
  world.activationChanged(enabled && owner_->activeInHierarchy() && world.offerStart(*this));
  owner_->refreshComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

}  // namespace plat
