#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/PhysicsHandle.hpp"

namespace plat {

// A rigid body: its solid colliders make up its compound shape; its trigger
// colliders only ride along.
struct BodySlot {
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  float mass = 1.0f;
  bool useGravity = true;
  std::vector<ColliderId> colliders;
};

}  // namespace plat
