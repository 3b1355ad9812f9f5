#include "platform/physics/BulletWorld.hpp"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace plat {

BulletWorld::BulletWorld()
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
  broadphase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
  world_.setForceUpdateAllAabbs(false);
  // Contacts are found at the poses a step ends with (there is no continuous
  // dispatch), so a body's broadphase bounds need not reach ahead to where it will
  // be: working out that pose for every body every step only made its pairs early.
  world_.getDispatchInfo().m_useContinuous = false;
  // A moving body's broadphase node reaches a few steps ahead along its way, so that
  // the tree is refitted and searched again only every few steps, not every step.
  broadphase_.m_prediction = 4.0f;
  // The broadphase walks its trees with a stack it keeps and grows on first use:
  // give it its room now, with the world, not in the first step that needs it.
  for (btDbvt& tree : broadphase_.m_sets) tree.m_stkStack.reserve(4 * btDbvt::DOUBLE_STACKSIZE);
  // Islands are found every step with a table of every object in the world, grown
  // as the world fills: room for a whole course now.
  world_.getSimulationIslandManager()->getUnionFind().allocate(256);
  rehearseAStep();
}

// The solver's pools and the islands' lists grow in the first step that needs them
// and keep their room after: one step of a body resting on a solid, both taken out
// again, pays for that here. It leaves no trace on what the world does afterwards:
// its clock is back at zero, and what comes later meets and moves as in a world
// that never had them.
void BulletWorld::rehearseAStep() {
  btSphereShape ball(1.0f);
  btBoxShape floor(btVector3(4.0f, 1.0f, 4.0f));
  btRigidBody body(1.0f, nullptr, &ball);
  btCollisionObject ground;
  ground.setCollisionShape(&floor);
  ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, -1.5f, 0.0f)));
  world_.addCollisionObject(&ground, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
  world_.addRigidBody(&body);
  constexpr btScalar kStep = 1.0f / 60.0f;
  world_.stepSimulation(kStep, 1, kStep);
  world_.removeRigidBody(&body);
  world_.removeCollisionObject(&ground);
}

}  // namespace plat
