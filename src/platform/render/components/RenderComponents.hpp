#pragma once

namespace plat {

class ComponentRegistry;

// Registers what the renderer draws (meshes, sprites, the camera) for scene files.
void registerRenderComponents(ComponentRegistry& registry);

}  // namespace plat
