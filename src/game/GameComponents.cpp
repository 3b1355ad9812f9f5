/*
 * Builds the list that ties component names to types, for the platform and for the game alike. One
 * local registry is passed to each module's register function in turn, each adds its own entries,
 * and the filled registry is returned by value.
 */
#include "game/GameComponents.hpp"

#include "championship/ChampionshipComponents.hpp"
#include "frontend/FrontendComponents.hpp"
#include "gates/GateComponents.hpp"
#include "presentation/PresentationComponents.hpp"
#include "race/RaceComponents.hpp"

#include "platform/anim/AnimationComponents.hpp"
#include "platform/audio/AudioComponents.hpp"
#include "platform/particles/ParticleComponents.hpp"
#include "platform/physics/PhysicsComponents.hpp"
#include "platform/render/components/RenderComponents.hpp"
#include "platform/scene/ActiveSwitch.hpp"
#include "platform/ui/UiComponents.hpp"

namespace game {

// A new module with components for scene files needs its own register call here, as nothing else
// in this function adds types.
plat::ComponentRegistry makeComponentRegistry() {
  plat::ComponentRegistry registry;
  plat::registerSceneComponents(registry);
  plat::registerAudioComponents(registry);
  plat::registerPhysicsComponents(registry);
  plat::registerRenderComponents(registry);
  gates::registerGateComponents(registry);
  plat::registerAnimationComponents(registry);
  plat::registerParticleComponents(registry);
  plat::registerUiComponents(registry);
  race::registerRaceComponents(registry);
  championship::registerChampionshipComponents(registry);
  frontend::registerFrontendComponents(registry);
  presentation::registerPresentationComponents(registry);
  return registry;
}

}  // namespace game
