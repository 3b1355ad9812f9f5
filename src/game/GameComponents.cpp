#include "game/GameComponents.hpp"

namespace game {

plat::ComponentRegistry makeComponentRegistry() {
  plat::ComponentRegistry registry;
  return registry;
}

}  // namespace game
