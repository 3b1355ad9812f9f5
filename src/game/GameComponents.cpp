#include "game/GameComponents.hpp"

#include "platform/audio/AudioComponents.hpp"

namespace game {

plat::ComponentRegistry makeComponentRegistry() {
  plat::ComponentRegistry registry;
  plat::registerAudioComponents(registry);
  return registry;
}

}  // namespace game
