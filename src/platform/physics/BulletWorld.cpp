#include "platform/physics/BulletWorld.hpp"

namespace plat {

BulletWorld::BulletWorld()
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
  broadphase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
  world_.setForceUpdateAllAabbs(false);
}

}  // namespace plat
