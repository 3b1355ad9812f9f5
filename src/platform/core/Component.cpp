#include "platform/core/Component.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace plat {

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  owner_->world().activationChanged(enabled && owner_->activeInHierarchy() && awaitsStart());
  owner_->refreshComponent(*this);
}

bool Component::awaitsStart() {
  const Behaviour* b = asBehaviour();
  return b != nullptr && enabled_ && !b->started();
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

}  // namespace plat
