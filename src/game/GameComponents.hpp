#pragma once

#include "platform/scene/ComponentRegistry.hpp"

namespace game {

// Every component type a scene file may name: the platform's and the game's scripts.
plat::ComponentRegistry makeComponentRegistry();

}  // namespace game
