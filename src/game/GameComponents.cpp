#include "game/GameComponents.hpp"

#include "platform/anim/AnimationComponents.hpp"
#include "platform/particles/ParticleComponents.hpp"

namespace game {

plat::ComponentRegistry makeComponentRegistry() {
  plat::ComponentRegistry registry;
  plat::registerAnimationComponents(registry);
  plat::registerParticleComponents(registry);
  return registry;
}

}  // namespace game
