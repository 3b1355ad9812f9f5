#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/LeanDynamicsWorld.hpp"

namespace {

constexpr btScalar kStep = 1.0f / 60.0f;

bool sameBits(const btVector3& a, const btVector3& b) { return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0; }

bool sameBits(const btTransform& a, const btTransform& b) {
  for (int row = 0; row < 3; ++row)
    if (!sameBits(a.getBasis()[row], b.getBasis()[row])) return false;
  return sameBits(a.getOrigin(), b.getOrigin());
}

// A course of sleeping trigger boxes, a ghost that follows a body, and the body,
// in a world of the given kind, set up as the game's physics world sets up its own.
template <class World>
struct Course {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btGhostPairCallback ghostPairs;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  World world{&dispatcher, &broadphase, &solver, &configuration};
  btBoxShape box{btVector3(4.0f, 20.0f, 20.0f)};
  btCapsuleShapeZ capsule{1.5f, 6.0f};
  btCompoundShape compound{false};
  std::vector<std::unique_ptr<btCollisionObject>> volumes;
  btGhostObject ghost;
  std::unique_ptr<btRigidBody> body;
  bool turnedByCode = false;

  Course(int flags, btScalar damping) {
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
    world.setForceUpdateAllAabbs(false);
    world.getDispatchInfo().m_useContinuous = false;
    for (int i = 0; i < 12; ++i) {
      auto volume = std::make_unique<btCollisionObject>();
      volume->setCollisionShape(&box);
      volume->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(30.0f * i, 0.0f, 0.0f)));
      volume->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world.addCollisionObject(volume.get(), 1 << 7, 1 << 6);
      volume->forceActivationState(ISLAND_SLEEPING);
      volumes.push_back(std::move(volume));
    }
    compound.addChildShape(btTransform::getIdentity(), &capsule);
    btVector3 inertia;
    compound.calculateLocalInertia(2.0f, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(2.0f, nullptr, &compound, inertia);
    info.m_linearDamping = damping;
    info.m_angularDamping = damping;
    info.m_startWorldTransform = btTransform(btQuaternion(0.1f, 0.2f, 0.3f), btVector3(-20.0f, 1.0f, 2.0f));
    body = std::make_unique<btRigidBody>(info);
    body->setFlags(flags);
    body->forceActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(body.get());
    body->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    body->setLinearVelocity(btVector3(160.0f, 3.0f, -1.0f));
    body->setAngularVelocity(btVector3(0.5f, -1.0f, 2.0f));
    ghost.setCollisionShape(&capsule);
    ghost.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    ghost.forceActivationState(DISABLE_SIMULATION);
    world.addCollisionObject(&ghost, 1 << 6, 1 << 7);
  }
  ~Course() {
    world.removeCollisionObject(&ghost);
    world.removeRigidBody(body.get());
    for (auto& v : volumes) world.removeCollisionObject(v.get());
  }

  // Turned by code as well, as the game turns its aeroplane: to a new rotation most
  // steps, to the same one again, or left as the step left it. A body that may not turn
  // has no torque; one that may keeps its torques and spin.
  void turnByCode(bool mayTurn) {
    if (!mayTurn) {
      body->setAngularFactor(btVector3(0.0f, 0.0f, 0.0f));
      body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    }
    turnedByCode = true;
  }

  // The lean world places a body leaving its tensor to the step; Bullet's works it out at once.
  void place(const btTransform& pose) {
    if constexpr (std::is_same_v<World, plat::LeanDynamicsWorld>)
      world.placeBody(*body, pose);
    else
      body->setCenterOfMassTransform(pose);
  }

  void step(int n) {
    // Damping that changes in flight, and differs between the linear and angular.
    if (n == 120) body->setDamping(0.05f, 0.2f);
    body->applyCentralForce(btVector3(n % 7 - 3.0f, 40.0f * (n % 3), 5.0f));
    body->applyTorque(btVector3(0.3f * (n % 5), -0.7f, 0.01f * n));
    if (turnedByCode && n % 4 != 3) {
      btTransform pose = body->getWorldTransform();
      pose.setRotation(btQuaternion(0.05f * static_cast<float>(n / 8), -0.4f, 0.02f * static_cast<float>(n / 3)));
      place(pose);
    }
    // Placed twice between steps now and then, and between frames that have no step.
    if (turnedByCode && n % 9 == 4) {
      btTransform pose = body->getWorldTransform();
      pose.setOrigin(pose.getOrigin() + btVector3(0.5f, 0.0f, 0.0f));
      place(pose);
    }
    if (n % 11 == 5) world.stepSimulation(kStep * 0.5f, 1, kStep);
    world.stepSimulation(kStep, 1, kStep);
    btVector3 low;
    btVector3 high;
    ghost.setWorldTransform(body->getWorldTransform());
    capsule.getAabb(body->getWorldTransform(), low, high);
    broadphase.setAabbForceUpdate(ghost.getBroadphaseHandle(), low, high, &dispatcher);
  }
};

// With no contact possible, the lean step must move a body exactly as Bullet's whole
// step does, whatever its gyroscopic flags, damping (changed or not), forces and torques, and the ghost
// must learn the same overlaps from the broadphase.
TEST(LeanDynamicsWorldTest, MovesABodyBitForBitAsBulletsWholeStep) {
  const struct {
    int flags;
    btScalar damping;
    bool turnedByCode;
    bool mayTurn;
  } cases[] = {
      {BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY, 0.0f, false, true},
      {0, 0.3f, false, true},
      {BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT, 0.1f, false, true},
      {BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD, 0.0f, false, true},
      {0, 0.1f, true, false},
      {0, 0.1f, true, true},
      {BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY, 0.0f, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    SCOPED_TRACE(c.turnedByCode);
    SCOPED_TRACE(c.mayTurn);
    Course<btDiscreteDynamicsWorld> whole(c.flags, c.damping);
    Course<plat::LeanDynamicsWorld> lean(c.flags, c.damping);
    if (c.turnedByCode) {
      whole.turnByCode(c.mayTurn);
      lean.turnByCode(c.mayTurn);
    }
    int metVolumes = 0;
    for (int n = 0; n < 240; ++n) {
      // A stretch where contacts could happen: the lean world takes Bullet's own step.
      lean.world.setContactFree(n < 150 || n >= 160);
      whole.step(n);
      lean.step(n);
      ASSERT_TRUE(sameBits(whole.body->getWorldTransform(), lean.body->getWorldTransform())) << "step " << n;
      ASSERT_TRUE(sameBits(whole.body->getInterpolationWorldTransform(), lean.body->getInterpolationWorldTransform()));
      ASSERT_TRUE(sameBits(whole.body->getLinearVelocity(), lean.body->getLinearVelocity())) << "step " << n;
      ASSERT_TRUE(sameBits(whole.body->getAngularVelocity(), lean.body->getAngularVelocity())) << "step " << n;
      for (int row = 0; row < 3; ++row)
        ASSERT_TRUE(sameBits(whole.body->getInvInertiaTensorWorld()[row], lean.body->getInvInertiaTensorWorld()[row]));
      ASSERT_EQ(whole.ghost.getNumOverlappingObjects(), lean.ghost.getNumOverlappingObjects()) << "step " << n;
      for (int i = 0; i < whole.ghost.getNumOverlappingObjects(); ++i)
        ASSERT_EQ(whole.ghost.getOverlappingObject(i)->getWorldTransform().getOrigin().x(),
                  lean.ghost.getOverlappingObject(i)->getWorldTransform().getOrigin().x());
      metVolumes += lean.ghost.getNumOverlappingObjects();
    }
    EXPECT_GT(metVolumes, 0);
  }
}

// A world that may hold contacts takes Bullet's own step: a ball lands on a floor.
TEST(LeanDynamicsWorldTest, StepsWithContactsWhenTheyCanHappen) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  plat::LeanDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  btSphereShape ballShape(1.0f);
  btBoxShape floorShape(btVector3(10.0f, 1.0f, 10.0f));
  btCollisionObject floor;
  floor.setCollisionShape(&floorShape);
  floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, -1.0f, 0.0f)));
  world.addCollisionObject(&floor);
  btVector3 inertia;
  ballShape.calculateLocalInertia(1.0f, inertia);
  btRigidBody ball(1.0f, nullptr, &ballShape, inertia);
  ball.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, 3.0f, 0.0f)));
  ball.forceActivationState(DISABLE_DEACTIVATION);
  world.addRigidBody(&ball);
  world.setContactFree(false);
  for (int i = 0; i < 120; ++i) world.stepSimulation(kStep, 1, kStep);
  EXPECT_NEAR(ball.getWorldTransform().getOrigin().y(), 1.0f, 0.1f);
  world.removeRigidBody(&ball);
  world.removeCollisionObject(&floor);
}

}  // namespace
