/*
 * Keeps an object's place in the tree and decides when its components wake, go live and stop.
 * Changes of the active flag or the parent run through refreshHierarchy, which works from the
 * object downwards and passes components to refreshComponent, the one place that calls their
 * hooks. While the world does not activate, the hierarchy state is still tracked but no hook runs.
 */
#include "platform/core/GameObject.hpp"

#include <algorithm>

#include "platform/core/Behaviour.hpp"
#include "platform/core/World.hpp"

namespace plat {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this), alive_(AliveToken::raised()) {}

GameObject::~GameObject() { alive_.lower(); }

Engine& GameObject::engine() const { return world_->engine(); }

void GameObject::setName(std::string name) {
  const std::string old = std::exchange(name_, std::move(name));
  world_->renamed(*this, old);
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshHierarchy();
}

void GameObject::refreshHierarchy() {
  // Reads the parent's stored state, so a parent must be settled before its children.
  const bool now = activeSelf_ && !destroyed_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // Gates coming back on hold only started scripts: that makes nothing ready.
    bool readies = false;
    // The offer stands left of the ||, so every component is offered even after one has answered
    // true.
    if (now)
      for (auto& c : components_) readies = world_->offerStart(*c) || readies;
    world_->activationChanged(readies);
    for (auto& c : components_) refreshComponent(*c);
  }
  // Children are visited even when this object's state did not change, so that a
  // subtree brought in by setParent settles too.
  for (GameObject* child : children_) child->refreshHierarchy();
}

void GameObject::refreshComponent(Component& c) {
  // While a scene is being built nothing wakes: references are not set yet.
  if (!world_->activates()) return;
  const bool shouldLive = c.enabled_ && activeInHierarchy_ && !destroyed_;
  // Waking needs only an active object: a disabled component still gets awake, while onEnable
  // waits until it is enabled.
  if (activeInHierarchy_ && !c.awoken_ && !destroyed_) {
    c.awoken_ = true;
    c.awake();
  }
  if (shouldLive && !c.live_) {
    // Set before the hook runs, so a hook that disables its own component finds it live and gets
    // the matching onDisable.
    c.live_ = true;
    c.onEnable();
  } else if (!shouldLive && c.live_) {
    c.live_ = false;
    c.onDisable();
  }
  // Disabling a component alone does not reach this; its object must be inactive or destroyed.
  if (!activeInHierarchy_ || destroyed_) {
    if (Behaviour* b = c.asBehaviour()) world_->behaviourDeactivated(*b);
  }
}

void GameObject::setParent(GameObject* parent) {
  if (parent == parent_ || parent == this) return;
  world_->structureChanged();
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    world_->removeRoot(*this);
  }
  parent_ = parent;
  if (parent_ != nullptr)
    parent_->children_.push_back(this);
  else
    world_->addRoot(*this);
  transform_.setLocalPosition(transform_.localPosition());
  refreshHierarchy();
}

std::string GameObject::path() const {
  if (parent_ == nullptr) return name_;
  return parent_->path() + "/" + name_;
}

Component& GameObject::attach(Owned<Component> component) {
  world_->structureChanged();
  // The back pointers come before registration and refresh, since awake and onEnable may already
  // use them.
  component->owner_ = this;
  component->transform_ = &transform_;
  component->engine_ = &engine();
  Component& ref = *component;
  components_.push_back(std::move(component));
  if (Behaviour* b = ref.asBehaviour()) world_->registerBehaviour(*b);
  if (world_->activates()) refreshComponent(ref);
  return ref;
}

// Only sets flags down the subtree; the hooks follow when a later refresh reads them.
void GameObject::markDestroyed() {
  if (destroyed_) return;
  destroyed_ = true;
  for (GameObject* child : children_) child->markDestroyed();
}

}  // namespace plat
