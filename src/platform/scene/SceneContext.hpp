#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plat {

class AssetCache;
class ComponentRegistry;
class GameObject;
class World;

// What a field setter can reach while a scene is being built. References to other
// objects are resolved after every object of the scene exists, by deferred setters.
class SceneContext {
 public:
  SceneContext(World& world, const ComponentRegistry& registry, AssetCache& assets,
               const std::vector<GameObject*>& roots)
      : world_(&world), registry_(&registry), assets_(&assets), roots_(&roots) {}

  World& world() const { return *world_; }
  const ComponentRegistry& registry() const { return *registry_; }
  AssetCache& assets() const { return *assets_; }

  // An object of the scene being built, by path from its root ("Canvas/Panel/Text").
  GameObject* objectAt(const std::string& path) const;
  // The object whose fields are being set: relative reference paths start there.
  void setCurrent(GameObject* holder) { current_ = holder; }
  // A reference path as a path from a root (see ScenePath.hpp).
  std::string absolute(const std::string& path) const;

  void defer(std::function<void()> setter) { deferred_.push_back(std::move(setter)); }
  void runDeferred() {
    for (auto& d : deferred_) d();
    deferred_.clear();
  }

 private:
  World* world_;
  const ComponentRegistry* registry_;
  AssetCache* assets_;
  const std::vector<GameObject*>* roots_;
  GameObject* current_ = nullptr;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace plat
