/*
 * Passes a body component's calls on to the physics scene's world under its stored handle, keeping
 * no velocity or force here; enabling and disabling hand the component itself to the scene.
 */
#include "platform/physics/RigidBody.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/PhysicsScene.hpp"

namespace plat {

PhysicsScene& RigidBody::scene() const { return engine().physics(); }

void RigidBody::onEnable() { scene().enable(*this); }
void RigidBody::onDisable() { scene().disable(*this); }

glm::vec3 RigidBody::velocity() const { return scene().world().velocity(body_); }
void RigidBody::setVelocity(const glm::vec3& v) { scene().world().setVelocity(body_, v); }
void RigidBody::setUseGravity(bool use) {
  // The component and the world each hold this setting, so both are written together.
  useGravity = use;
  scene().world().setUseGravity(body_, use);
}
void RigidBody::addForce(const glm::vec3& force) { scene().world().addForce(body_, force); }

}  // namespace plat
