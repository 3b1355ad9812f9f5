#pragma once

#include <cstdint>

#include "platform/core/FrameHooks.hpp"

namespace plat {

class Behaviour;
class Engine;
class GameObject;
class Transform;

// Something attached to an object: a collider, a sound source, a text, a script.
//
// Lifecycle, driven by the object's activation (see GameObject::setActive):
//  - awake(): once, the first time the object is active in the hierarchy (for a
//    scene's objects: after the whole scene exists and its references are set);
//  - onEnable(): each time the component becomes active and enabled;
//  - onDisable(): each time it stops being so, and before it is destroyed;
//  - onDestroy(): once, when its object is destroyed.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  // Kept beside the owner: scripts reach them several times a frame.
  Transform& transform() const { return *transform_; }
  Engine& engine() const { return *engine_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Non-null for behaviours; lets the object keep its script list without casts.
  virtual Behaviour* asBehaviour() { return nullptr; }

 protected:
  Component() = default;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class ComponentRegistry;
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's and its world's, set with it
  Engine* engine_ = nullptr;
  std::uint8_t frameHooks_ = kEveryFrameHook;  // for behaviours: set by whoever knows the type
  bool enabled_ = true;
  bool awoken_ = false;
  // Whether onEnable has run without a matching onDisable.
  bool live_ = false;
};

}  // namespace plat
