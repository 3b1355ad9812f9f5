#include "game/GameComponents.hpp"

#include "platform/audio/AudioComponents.hpp"
#include "platform/physics/PhysicsComponents.hpp"
#include "platform/render/components/RenderComponents.hpp"

namespace game {

plat::ComponentRegistry makeComponentRegistry() {
  plat::ComponentRegistry registry;
  plat::registerAudioComponents(registry);
  plat::registerPhysicsComponents(registry);
  plat::registerRenderComponents(registry);
  return registry;
}

}  // namespace game
