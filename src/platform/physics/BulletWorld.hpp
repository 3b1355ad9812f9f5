#pragma once

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/LeanDynamicsWorld.hpp"

namespace plat {

// Bullet's dynamics world with the parts it is built from, set up for a course
// of many static volumes: only moving objects get their bounds refreshed each
// step, ghost objects learn their broadphase overlaps, and while nothing can touch
// a step leaves out the contact pipeline.
class BulletWorld {
 public:
  BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  LeanDynamicsWorld& dynamics() { return world_; }
  btDbvtBroadphase& broadphase() { return broadphase_; }
  btDispatcher& dispatcher() { return dispatcher_; }

 private:
  void rehearseAStep();

  // Declared in the order they depend on each other; the world goes first.
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btGhostPairCallback ghostPairs_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  LeanDynamicsWorld world_;
};

}  // namespace plat
