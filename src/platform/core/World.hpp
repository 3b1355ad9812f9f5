#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FrameHooks.hpp"
#include "platform/core/Owned.hpp"

namespace plat {

class Behaviour;
class Component;
class Engine;
class GameObject;
class NameIndex;
class StartQueue;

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

  // Active objects only: the first in depth-first order of the roots and their
  // children. A name with '/' is a path from a root.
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

  // Scripts whose type overrides the hook, in the order their components were attached.
  const std::vector<Behaviour*>& behavioursWith(FrameHook hook) const {
    if (hook == kFixedUpdateHook) return fixedUpdaters_;
    return hook == kUpdateHook ? updaters_ : lateUpdaters_;
  }
  // Scripts that may have become ready to start; Engine's passes start them.
  StartQueue& startQueue() { return *starts_; }
  // For a component that came alive or was enabled on a live object: a script not
  // started yet and enabled is offered to the start queue (true then).
  bool offerStart(Component& c);

  // Changes whenever an object is made, moved to another parent or deleted, or gets a
  // component: caches of a subtree's shape are still good while it stays the same.
  std::uint64_t structureVersion() const { return structureVersion_; }
  // Changes whenever an object's state in the hierarchy or a component's enabled flag
  // changes, a script is attached, or a script's hook goes idle or has work again.
  std::uint64_t activationVersion() const { return activationVersion_; }
  // Changes whenever a script not started yet could have become ready to start: its
  // object comes alive in the hierarchy, it is enabled while its object is, or it is
  // attached. Switching things off, or bringing back objects whose scripts have all
  // started, never makes one ready.
  std::uint64_t readinessVersion() const { return readinessVersion_; }

  // Bookkeeping called by GameObject.
  void structureChanged() { ++structureVersion_; }
  // `readies`: a script waiting to start may have become ready (see readinessVersion).
  void activationChanged(bool readies) {
    ++activationVersion_;
    if (readies) ++readinessVersion_;
  }
  void registerBehaviour(Behaviour& b);
  void behaviourDeactivated(Behaviour& b);
  void addRoot(GameObject& o);
  void removeRoot(GameObject& o);
  void renamed(GameObject& o, std::string_view oldName);

 private:
  void wake(GameObject& o);
  void collectDestroyed();
  // Whether `a` comes before `b` in the depth-first walk of the roots.
  bool walksBefore(const GameObject& a, const GameObject& b) const;

  Engine* engine_;
  std::vector<Owned<GameObject>> objects_;
  Owned<NameIndex> names_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> kept_;
  std::vector<Behaviour*> fixedUpdaters_;
  std::vector<Behaviour*> updaters_;
  std::vector<Behaviour*> lateUpdaters_;
  Owned<StartQueue> starts_;
  std::uint64_t structureVersion_ = 0;
  std::uint64_t activationVersion_ = 0;
  std::uint64_t readinessVersion_ = 0;
  bool pendingDestroy_ = false;
  int building_ = 0;
};

}  // namespace plat
