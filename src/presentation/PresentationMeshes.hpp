#pragma once

namespace plat {
class MeshRegistry;
}

namespace presentation {

// The race's models, by the names the scenes draw them with: "aeroplane" (about 5
// long and 6 across, nose along +z, its propeller in place, kept at its own size) and
// "pylon" (a unit pylon, built for each size it is drawn at).
void registerPresentationMeshes(plat::MeshRegistry& registry);

}  // namespace presentation
