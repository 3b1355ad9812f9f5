#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/AliveToken.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Owned.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/Weak.hpp"

namespace plat {

class World;

// A scene object: name, tag, active flag, parent and ordered children, transform and
// components. Objects are created and destroyed through their World.
//
// Component lookups use dynamic_cast: call them when a behaviour starts and keep
// the result, never in per-frame code.
class GameObject {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Shows or hides the object and everything below it. Components of objects whose
  // state in the hierarchy changes get awake/onEnable or onDisable, depth first, and
  // the timed sequences of behaviours that stop being active end.
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Attaches below a new parent (null: a root), keeping the local transform.
  void setParent(GameObject* parent);
  // Names from the root down, joined by '/'.
  std::string path() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  Engine& engine() const;

  bool destroyed() const { return destroyed_; }
  // Shared with Weak references: false once the object is destroyed.
  const AliveToken& aliveToken() const { return alive_; }
  template <typename T>
  Weak<T> weak(T* component) const {
    return component == nullptr ? Weak<T>{} : Weak<T>(component, alive_);
  }

  template <typename T, typename... Args>
  T& addComponent(Args&&... args) {
    Owned<T> c = makeOwned<T>(std::forward<Args>(args)...);
    c->frameHooks_ = frameHooksOf<T>();
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // Takes ownership of a component made elsewhere (the scene loader's factories).
  Component& attach(Owned<Component> component);

  const std::vector<Owned<Component>>& components() const { return components_; }

  template <typename T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  void getComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // This object first, then its descendants depth first in child order.
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (GameObject* child : children_)
      if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    getComponents<T>(out);
    for (GameObject* child : children_) child->getComponentsInChildren<T>(out, includeInactive);
  }
  // This object first, then each ancestor.
  template <typename T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }

 private:
  friend class Component;
  friend class World;

  void refreshComponent(Component& c);
  void refreshHierarchy();
  void markDestroyed();

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Transform transform_;
  std::vector<Owned<Component>> components_;
  AliveToken alive_;
};

}  // namespace plat
