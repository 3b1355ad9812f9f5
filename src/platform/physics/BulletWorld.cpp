#include "platform/physics/BulletWorld.hpp"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace plat {

BulletWorld::BulletWorld()
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
  broadphase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
  world_.setForceUpdateAllAabbs(false);
  // The broadphase walks its trees with a stack it keeps and grows on first use:
  // give it its room now, with the world, not in the first step that needs it.
  for (btDbvt& tree : broadphase_.m_sets) tree.m_stkStack.reserve(4 * btDbvt::DOUBLE_STACKSIZE);
  // Islands are found every step with a table of every object in the world, grown
  // as the world fills: room for a whole course now.
  world_.getSimulationIslandManager()->getUnionFind().allocate(256);
}

}  // namespace plat
