#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Behaviour;
class Engine;
class GameObject;

// Every object of the running game: the loaded scene's and those kept across scene
// loads. Owns the objects; destruction is deferred to the end of the frame.
class World {
 public:
  explicit World(Engine& engine);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine& engine() const { return *engine_; }

  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Marks the object and its subtree for destruction at the end of the frame; they
  // are deactivated (onDisable) at once and no longer found.
  void destroy(GameObject& object);
  // Destroys what destroy() marked: onDestroy, then the memory. Called by the frame.
  void flushDestroyed();

  // Active objects only. A name with '/' is a path from a root.
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  // Any object, active or not, by path from a root.
  GameObject* findByPath(std::string_view path) const;

  const std::vector<GameObject*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }

  // Keeps a root object (and its subtree) across scene loads.
  void keepAcrossLoads(GameObject& root);
  bool isKept(const GameObject& root) const;
  // Destroys every root not kept across loads (a scene being replaced), now.
  void destroySceneObjects();

  // While a scene is being built, components do not wake; endBuild() wakes the new
  // roots' subtrees in hierarchy order.
  void beginBuild();
  void endBuild(const std::vector<GameObject*>& newRoots);
  bool activates() const { return building_ == 0; }

  // Scripts in the order their components were attached.
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

  // Bookkeeping called by GameObject.
  void registerBehaviour(Behaviour& b);
  void behaviourDeactivated(Behaviour& b);
  void addRoot(GameObject& o);
  void removeRoot(GameObject& o);

 private:
  void wake(GameObject& o);
  void collectDestroyed();

  Engine* engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> kept_;
  std::vector<Behaviour*> behaviours_;
  bool pendingDestroy_ = false;
  int building_ = 0;
};

}  // namespace plat
