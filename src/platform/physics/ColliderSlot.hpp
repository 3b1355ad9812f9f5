#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransform.h>

#include "platform/physics/PhysicsHandle.hpp"

namespace plat {

// A collider. On a body, `object` is a ghost whose broadphase bounds cover the
// collider's sweep over the last step; standing alone, it is the volume itself.
//
// What the tracking reads of every candidate volume each step comes first, within
// the slot's first cache line or two: a course's volumes are many and each slot is large.
struct ColliderSlot {
  bool trigger = false;
  bool enabled = false;
  bool inWorld = false;  // added to Bullet once; disabled, it stays there filtered out
  // Whether the collider is a trigger box along the world axes at `current`, and then its half
  // extents with margin: the tracking tells cheaply from them whether it holds a mover.
  // Kept by placeOn(), which every change of `current` goes through.
  bool alignedBox = false;
  BodyId body;  // not valid for a standalone volume
  btVector3 boundsMin{0, 0, 0};  // the swept bounds of a body collider, or a volume's bounds
  btVector3 boundsMax{0, 0, 0};
  btVector3 alignedHalf{0, 0, 0};
  btTransform current = btTransform::getIdentity();   // world pose now
  btTransform previous = btTransform::getIdentity();  // world pose at the end of the last step
  std::unique_ptr<btConvexShape> shape;
  std::unique_ptr<btCollisionObject> object;
  const btRigidBody* carrier = nullptr;  // the body's, which lives as long as the collider
  btTransform local = btTransform::getIdentity();
  // A body collider's own bounds at `current`: next step's sweep starts from them.
  btVector3 currentMin{0, 0, 0};
  btVector3 currentMax{0, 0, 0};
  // And at `previous`, where this step's sweep started.
  btVector3 previousMin{0, 0, 0};
  btVector3 previousMax{0, 0, 0};
  std::vector<ColliderId> inside;  // trigger volumes this body collider was in at the end of the last step

  bool onBody() const { return body.valid(); }

  // `current` becomes `local` carried by `carrierPose`, worked out in place rather than
  // through a temporary transform, since the bodies' colliders are placed every step.
  void placeOn(const btTransform& carrierPose) {
    current.mult(carrierPose, local);
    alignedBox = trigger && shape->getShapeType() == BOX_SHAPE_PROXYTYPE &&
                 current.getBasis() == btMatrix3x3::getIdentity();
    alignedHalf = alignedBox ? static_cast<const btBoxShape&>(*shape).getHalfExtentsWithMargin() : btVector3(0, 0, 0);
  }
};

}  // namespace plat
