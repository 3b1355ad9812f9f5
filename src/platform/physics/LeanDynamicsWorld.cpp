#include "platform/physics/LeanDynamicsWorld.hpp"

#include <algorithm>
#include <cstring>

#include <LinearMath/btTransformUtil.h>

namespace plat {

void LeanDynamicsWorld::saveKinematicState(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) body->saveKinematicState(timeStep);
  }
}

// Every body must be dynamic, never sleep and have no motion state, so that each step
// solves all of them as one island each, and nothing may ask for the phases left out.
bool LeanDynamicsWorld::canStepLean() {
  if (!contactFree_ || m_forceUpdateAllAabbs || getDispatchInfo().m_useContinuous) return false;
  if (m_constraints.size() != 0 || m_actions.size() != 0 || m_predictiveManifolds.size() != 0) return false;
  if (m_dispatcher1->getNumManifolds() != 0 || getDebugDrawer() != nullptr) return false;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    const btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isStaticOrKinematicObject() || body->getActivationState() != DISABLE_DEACTIVATION ||
        body->getMotionState() != nullptr)
      return false;
  }
  return true;
}

// Bullet's fixed-rate stepping, its clock kept with the same sums, less what such a
// world has no use for: saving kinematic states (there are none), synchronising
// motion states (none either), and the profiler's samples.
int LeanDynamicsWorld::stepSimulation(btScalar timeStep, int maxSubSteps, btScalar fixedTimeStep) {
  if (maxSubSteps == 0 || !canStepLean()) {
    payOwedTensors();
    return btDiscreteDynamicsWorld::stepSimulation(timeStep, maxSubSteps, fixedTimeStep);
  }
  int steps = 0;
  m_fixedTimeStep = fixedTimeStep;
  m_localTime += timeStep;
  if (m_localTime >= fixedTimeStep) {
    steps = int(m_localTime / fixedTimeStep);
    m_localTime -= steps * fixedTimeStep;
  }
  if (steps != 0) {
    applyGravity();
    for (int i = 0; i < std::min(steps, maxSubSteps); ++i) stepLean(fixedTimeStep);
  }
  clearForces();
  return steps;
}

void LeanDynamicsWorld::internalSingleStepSimulation(btScalar timeStep) {
  if (canStepLean()) {
    stepLean(timeStep);
  } else {
    payOwedTensors();
    btDiscreteDynamicsWorld::internalSingleStepSimulation(timeStep);
  }
}

void LeanDynamicsWorld::placeBody(btRigidBody& body, const btTransform& pose) {
  if (body.isKinematicObject()) {
    body.setCenterOfMassTransform(pose);
    return;
  }
  body.getWorldTransform() = pose;
  body.getInterpolationWorldTransform() = pose;
  body.setInterpolationLinearVelocity(body.getLinearVelocity());
  body.setInterpolationAngularVelocity(body.getAngularVelocity());
  tensorsOwed_ = true;
}

// Each body's tensor worked out from its pose, as placing it would have.
void LeanDynamicsWorld::payOwedTensors() {
  if (!tensorsOwed_) return;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->updateInertiaTensor();
  tensorsOwed_ = false;
}

// Bullet's step in the order it takes, less what a world without contacts leaves
// untouched: the predicted poses and predictive contacts (both for continuous
// collision, which is off; a predicted pose is the body's interpolation pose, which
// the integration sets again), the narrowphase (every pair's objects are asleep or
// ghosts), the islands (each body is its own), the solver's set-up and iterations
// (no constraint to iterate) and the deactivation (no body may sleep).
void LeanDynamicsWorld::stepLean(btScalar timeStep) {
  if (m_internalPreTickCallback != nullptr) (*m_internalPreTickCallback)(this, timeStep);
  btDispatcherInfo& dispatchInfo = getDispatchInfo();
  dispatchInfo.m_timeStep = timeStep;
  dispatchInfo.m_stepCount = 0;
  dispatchInfo.m_debugDraw = getDebugDrawer();
  // Each phase reads and writes one body alone, so a body goes through the phases on
  // either side of the broadphase in one visit: damped, then its bounds refreshed (only
  // the bodies are active, and only active objects' bounds are refreshed); after the
  // broadphase, its velocities integrated and then its pose.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    applyDamping(body, timeStep);
    updateSingleAabb(&body);
  }
  m_broadphasePairCache->calculateOverlappingPairs(m_dispatcher1);
  getSolverInfo().m_timeStep = timeStep;
  const btScalar maxGyroscopicForce = getSolverInfo().m_maxGyroscopicForce;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    integrateVelocities(body, timeStep, maxGyroscopicForce);
    integrateTransformLean(body, timeStep);
  }
  // Every body's tensor is now that of the pose the step ended with.
  tensorsOwed_ = false;
  if (m_internalTickCallback != nullptr) (*m_internalTickCallback)(this, timeStep);
}

namespace {
bool sameBits(const btVector3& a, const btVector3& b) { return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0; }
bool sameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
  return sameBits(a[0], b[0]) && sameBits(a[1], b[1]) && sameBits(a[2], b[2]);
}

// Within bounds that keep the tensor worked out from them finite: a basis of no entry
// beyond 2 (a rotation's are within 1) and a finite local inverse inertia below 1e30.
// NaN is out of bounds.
bool within(const btVector3& v, btScalar bound) {
  return btFabs(v.x()) <= bound && btFabs(v.y()) <= bound && btFabs(v.z()) <= bound;
}

// Whether the torque term of a body's velocity step is a zero whatever its tensor: no
// torque, no gyroscopic term, and a finite tensor to come from its pose. Nothing times
// a finite tensor is a zero of either sign, and a zero added to a velocity that has had
// a positive zero added already (so is no negative zero) changes no bit of it.
bool torqueTermIsNothing(const btRigidBody& body) {
  constexpr int kGyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                              BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  const btVector3& torque = body.getTotalTorque();
  if (torque.x() != 0.0f || torque.y() != 0.0f || torque.z() != 0.0f) return false;
  if (body.getInvMass() != 0.0f && (body.getFlags() & kGyroscopic) != 0) return false;
  const btMatrix3x3& basis = body.getWorldTransform().getBasis();
  return within(basis[0], 2.0f) && within(basis[1], 2.0f) && within(basis[2], 2.0f) &&
         within(body.getInvInertiaDiagLocal(), 1e30f);
}
}  // namespace

// Bullet's integration of poses without continuous collision: each body moves along
// its velocity and turns by its spin, and takes the new pose as its centre of mass's
// (as proceedToTransform does for a body that is not kinematic).
void LeanDynamicsWorld::integrateTransformLean(btRigidBody& body, btScalar timeStep) {
  body.setHitFraction(1.0f);
  btTransform& pose = body.getWorldTransform();
  pose.setOrigin(pose.getOrigin() + body.getLinearVelocity() * timeStep);
  pose.setBasis(turnedBasis_.after(pose, body.getAngularVelocity(), timeStep));
  body.getInterpolationWorldTransform() = pose;
  body.setInterpolationLinearVelocity(body.getLinearVelocity());
  body.setInterpolationAngularVelocity(body.getAngularVelocity());
  inertiaTensor_.refresh(body);
}

// Taken as it stands only when the body's tensor is still the one worked out last,
// from the same basis and local inertia: whatever else set it since does not match.
void LeanDynamicsWorld::InertiaTensor::refresh(btRigidBody& body) {
  const btMatrix3x3& basis = body.getWorldTransform().getBasis();
  if (known_ && sameBits(basis, basis_) && sameBits(body.getInvInertiaDiagLocal(), local_) &&
      sameBits(body.getInvInertiaTensorWorld(), tensor_))
    return;
  body.updateInertiaTensor();
  basis_ = basis;
  local_ = body.getInvInertiaDiagLocal();
  tensor_ = body.getInvInertiaTensorWorld();
  known_ = true;
}

// Compared bit for bit, so that a zero's sign or a NaN counts as a different input.
const btMatrix3x3& LeanDynamicsWorld::TurnedBasis::after(const btTransform& pose, const btVector3& angularVelocity,
                                                       btScalar timeStep) {
  if (std::memcmp(&timeStep, &timeStep_, sizeof timeStep) != 0 || !sameBits(angularVelocity, angularVelocity_) ||
      !sameBits(pose.getBasis(), from_)) {
    btTransform turned;
    btTransformUtil::integrateTransform(pose, btVector3(0.0f, 0.0f, 0.0f), angularVelocity, timeStep, turned);
    from_ = pose.getBasis();
    to_ = turned.getBasis();
    angularVelocity_ = angularVelocity;
    timeStep_ = timeStep;
  }
  return to_;
}

// Bullet's damping, with the factor each damping gives over the step worked out once
// while the damping and the step stay the same (one power a step each, where Bullet
// takes two a body); the same power of the same numbers, so the velocities come out
// bit for bit. Our bodies never ask for Bullet's additional damping (their
// construction info leaves it off), the one part of its damping left out here.
void LeanDynamicsWorld::applyDamping(btRigidBody& body, btScalar timeStep) {
  body.setLinearVelocity(body.getLinearVelocity() * linearDamping_.over(body.getLinearDamping(), timeStep));
  body.setAngularVelocity(body.getAngularVelocity() * angularDamping_.over(body.getAngularDamping(), timeStep));
}

btScalar LeanDynamicsWorld::DampingFactor::over(btScalar damping, btScalar timeStep) {
  if (damping != damping_ || timeStep != timeStep_) {
    damping_ = damping;
    timeStep_ = timeStep;
    factor_ = btPow(btScalar(1) - damping, timeStep);
  }
  return factor_;
}

// What the sequential impulse solver does to a body of an island without contacts
// or constraints: its forces and torques become impulses, with the gyroscopic term
// its flags ask for, and the velocity change the iterations found (none) is added
// first, as there; the body's hit fraction and solver mark end as there too.
void LeanDynamicsWorld::integrateVelocities(btRigidBody& body, btScalar timeStep, btScalar maxGyroscopicForce) {
  body.setHitFraction(1.0f);
  const btVector3 forceImpulse = body.getTotalForce() * body.getInvMass() * timeStep;
  btVector3 torqueImpulse(0.0f, 0.0f, 0.0f);
  // A body placed since the last step may hold the tensor of an older pose: it needs
  // the tensor of its pose now only where the torque term can be more than nothing.
  if (!tensorsOwed_ || !torqueTermIsNothing(body)) {
    if (tensorsOwed_) body.updateInertiaTensor();
    torqueImpulse = body.getTotalTorque() * body.getInvInertiaTensorWorld() * timeStep;
    if (body.getInvMass() != 0.0f) {
      const int flags = body.getFlags();
      if (flags & BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT)
        torqueImpulse -= body.computeGyroscopicForceExplicit(maxGyroscopicForce) * body.getInvInertiaTensorWorld() *
                         timeStep;
      if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD)
        torqueImpulse += body.computeGyroscopicImpulseImplicit_World(timeStep);
      if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY)
        torqueImpulse += body.computeGyroscopicImpulseImplicit_Body(timeStep);
    }
  }
  const btVector3 none(0.0f, 0.0f, 0.0f);
  btVector3 linear = body.getLinearVelocity();
  btVector3 angular = body.getAngularVelocity();
  linear += none;
  angular += none;
  body.setLinearVelocity(linear + forceImpulse);
  body.setAngularVelocity(angular + torqueImpulse);
  body.setCompanionId(-1);
}

}  // namespace plat
