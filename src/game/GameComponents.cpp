#include "game/GameComponents.hpp"

#include "platform/ui/UiComponents.hpp"

namespace game {

plat::ComponentRegistry makeComponentRegistry() {
  plat::ComponentRegistry registry;
  plat::registerUiComponents(registry);
  return registry;
}

}  // namespace game
