/*
 * Ties the names used in scene data to members of the physics components, so that a loader can
 * fill them in by name; a changed string here stops matching scenes already written with it.
 */
#include "platform/physics/PhysicsComponents.hpp"

#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace plat {

void registerPhysicsComponents(ComponentRegistry& registry) {
  registry.add<RigidBody>("RigidBody")
      .field("mass", &RigidBody::mass)
      .field("drag", &RigidBody::drag)
      .field("useGravity", &RigidBody::useGravity)
      .field("freezeRotation", &RigidBody::freezeRotation);
  // The value type is spelled out for isTrigger and center because both belong to Collider, so
  // their member pointers are not BoxCollider's own.
  registry.add<BoxCollider>("BoxCollider")
      .field<bool>("isTrigger", &BoxCollider::isTrigger)
      .field<glm::vec3>("center", &BoxCollider::center)
      .field("size", &BoxCollider::size);
  registry.add<CapsuleCollider>("CapsuleCollider")
      .field<bool>("isTrigger", &CapsuleCollider::isTrigger)
      .field<glm::vec3>("center", &CapsuleCollider::center)
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
}

}  // namespace plat
