#pragma once

#include "platform/render/MeshRegistry.hpp"

namespace game {

// Every mesh the game's scenes name: the engine's shapes and the game's models.
plat::MeshRegistry makeMeshRegistry();

}  // namespace game
