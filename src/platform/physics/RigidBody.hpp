#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/Component.hpp"
#include "platform/physics/PhysicsHandle.hpp"

namespace plat {

class PhysicsScene;

// A physics body on an object. Editor-set: mass, drag (velocity lost per second,
// 0 to 1), useGravity, freezeRotation. The object's transform is the authority for
// the pose: a transform moved by code is pushed to the body before the next step
// (the volumes it sweeps through on the way see it pass); after the step the body's
// position is written back (its rotation too, unless frozen).
class RigidBody : public Component {
 public:
  float mass = 1.0f;
  float drag = 0.0f;
  bool useGravity = true;
  bool freezeRotation = true;

  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& v);
  void setUseGravity(bool use);
  // A force that acts over the next physics step only.
  void addForce(const glm::vec3& force);

  BodyId body() const { return body_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsScene;
  PhysicsScene& scene() const;
  BodyId body_;
  std::uint64_t syncedVersion_ = 0;
};

}  // namespace plat
