#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

namespace plat::collision_groups {

// Rigid bodies meet each other and static solids; the tracking ghosts of body
// colliders meet trigger volumes only, so that the broadphase hands us exactly
// the candidates the trigger tracking needs and nothing else.
inline constexpr int kBody = btBroadphaseProxy::DefaultFilter;
inline constexpr int kStaticSolid = btBroadphaseProxy::StaticFilter;
inline constexpr int kMover = 1 << 6;
inline constexpr int kVolume = 1 << 7;

inline constexpr int kBodyMask = kBody | kStaticSolid;
inline constexpr int kStaticSolidMask = kBody;
inline constexpr int kVolumeMask = kMover;
inline constexpr int kSolidMoverMask = kVolume;
// A trigger collider on a body is both: it moves, and others can enter it.
inline constexpr int kTriggerMoverGroup = kMover | kVolume;
inline constexpr int kTriggerMoverMask = kMover | kVolume;

}  // namespace plat::collision_groups
