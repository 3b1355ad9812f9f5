#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.hpp"
#include "platform/physics/PhysicsHandle.hpp"

namespace plat {

struct ColliderShape;
class PhysicsScene;
class RigidBody;

// A volume on an object: part of the body on the object or an ancestor, or, with no
// body above it, a volume standing where its object stands when it is enabled (the
// course's volumes never move). Disabling it, or hiding its object, takes it out of
// the world with no exit event; enabling it puts it back. Its physics object lives
// until the collider is destroyed.
class Collider : public Component {
 public:
  bool isTrigger = false;
  glm::vec3 center{0.0f};

  // The body this collider belongs to, or null for a standing volume.
  RigidBody* attachedRigidbody() const { return body_; }
  ColliderId id() const { return id_; }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  virtual ColliderShape shape() const = 0;

 private:
  friend class PhysicsScene;
  PhysicsScene& scene() const;
  ColliderId id_;
  RigidBody* body_ = nullptr;
};

}  // namespace plat
