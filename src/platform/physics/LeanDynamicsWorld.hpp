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

  int stepSimulation(btScalar timeStep, int maxSubSteps = 1,
                     btScalar fixedTimeStep = btScalar(1.) / btScalar(60.)) override;

  // Places a body as its setCenterOfMassTransform does, less working out its world
  // inertia tensor, which is left to the next step: a lean step needs it only for a
  // body with a torque or a gyroscopic term, and works out every body's from the pose
  // it ends with; Bullet's own step gets every body's first.
  void placeBody(btRigidBody& body, const btTransform& pose);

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

  // The basis Bullet's integration turns a body's basis into over a step, kept for
  // the last basis, spin and step asked: a body that may not turn, or whose turn
  // code sets to the same rotation again, asks for the same one step after step.
  class TurnedBasis {
   public:
    const btMatrix3x3& after(const btTransform& pose, const btVector3& angularVelocity, btScalar timeStep);

   private:
    btMatrix3x3 from_;
    btMatrix3x3 to_;
    btVector3 angularVelocity_;
    btScalar timeStep_ = -1.0f;
  };

  // A body's world inertia tensor, kept with the basis and local inertia it was
  // worked out from: a body whose basis is as it was needs no new one.
  class InertiaTensor {
   public:
    void refresh(btRigidBody& body);

   private:
    btMatrix3x3 basis_;
    btMatrix3x3 tensor_;
    btVector3 local_;
    bool known_ = false;
  };

  bool canStepLean();
  void payOwedTensors();
  void stepLean(btScalar timeStep);
  void applyDamping(btRigidBody& body, btScalar timeStep);
  void integrateVelocities(btRigidBody& body, btScalar timeStep, btScalar maxGyroscopicForce);
  void integrateTransformLean(btRigidBody& body, btScalar timeStep);

  bool contactFree_ = false;
  bool tensorsOwed_ = false;  // a body has been placed since the last step
  DampingFactor linearDamping_;
  DampingFactor angularDamping_;
  TurnedBasis turnedBasis_;
  InertiaTensor inertiaTensor_;
};

}  // namespace plat
