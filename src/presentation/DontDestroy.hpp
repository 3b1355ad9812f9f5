#pragma once

#include "platform/core/Behaviour.hpp"

namespace presentation {

// Keeps one music object alive across the menus' scene changes: a newer copy
// brought by a scene removes itself, and the kept one removes itself once the race
// scene is active.
class DontDestroy : public plat::Behaviour {
 public:
  void awake() override;
  void update() override;
};

}  // namespace presentation
