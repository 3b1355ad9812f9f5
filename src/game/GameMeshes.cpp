/*
 * Builds a mesh registry and has the presentation module add its meshes to it.
 */
#include "game/GameMeshes.hpp"

#include "presentation/PresentationMeshes.hpp"

namespace game {

plat::MeshRegistry makeMeshRegistry() {
  plat::MeshRegistry registry;
  presentation::registerPresentationMeshes(registry);
  return registry;
}

}  // namespace game
