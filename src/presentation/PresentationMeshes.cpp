/*
 * Adds the aeroplane as one ready mesh and the pylon as a pair: a size chooser and a builder.
 */
#include "presentation/PresentationMeshes.hpp"

#include "platform/render/MeshRegistry.hpp"
#include "presentation/AeroplaneMesh.hpp"
#include "presentation/PylonMesh.hpp"

namespace presentation {

void registerPresentationMeshes(plat::MeshRegistry& registry) {
  registry.add("aeroplane", wholeAeroplane);
  registry.addSized("pylon", {pylonBuiltSize, pylonOfSize});
}

}  // namespace presentation
