#pragma once

#include <btBulletDynamicsCommon.h>

namespace plat {

// Bullet's dynamics world that, while nothing in it can touch, steps its bodies
// without the contact pipeline. A world of trigger volumes and one moving body has
// no contact to find, no island to build and no constraint to solve, yet Bullet's
// step walks every object for each of those phases. Told that no contact can form
// (see setContactFree), a step here moves each body as Bullet's whole step would,
// bit for bit: motion predicted, broadphase bounds refreshed and the broadphase run
// (so ghost objects still learn their overlaps), velocities integrated as the solver
// does for a body without contacts, poses integrated, deactivation kept. Anything
// that needs the rest (constraints, actions, contact manifolds, continuous
// collision, every object's bounds refreshed) takes Bullet's own step.
class LeanDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // The owner's promise that no two objects that respond to contacts can meet (one
  // body at most, no standing solid), so that no pair needs the narrowphase.
  void setContactFree(bool contactFree) { contactFree_ = contactFree; }

 protected:
  void internalSingleStepSimulation(btScalar timeStep) override;
  // Only bodies can be kinematic; the rest of the world need not be walked.
  void saveKinematicState(btScalar timeStep) override;

 private:
  // The velocity factor of a damping over a step, kept for the last pair asked.
  class DampingFactor {
   public:
    btScalar over(btScalar damping, btScalar timeStep);

   private:
    btScalar damping_ = -1.0f;
    btScalar timeStep_ = -1.0f;
    btScalar factor_ = 1.0f;
  };

  bool canStepLean();
  void applyDamping(btScalar timeStep);
  void integrateVelocities(btScalar timeStep);

  bool contactFree_ = false;
  DampingFactor linearDamping_;
  DampingFactor angularDamping_;
};

}  // namespace plat
