#pragma once

#include <vector>

namespace plat {

class AssetCache;
class ComponentRegistry;
class GameObject;
class World;
struct SceneFile;

// Makes the objects of a checked scene file in the world: objects, transforms and
// components first, then the references between them, then everything wakes
// (awake/onEnable) in hierarchy order. Returns the new roots.
std::vector<GameObject*> buildScene(const SceneFile& scene, World& world, const ComponentRegistry& registry,
                                    AssetCache& assets);

}  // namespace plat
