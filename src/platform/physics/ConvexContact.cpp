#include "platform/physics/ConvexContact.hpp"

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace plat {

bool shapesTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
  // GJK on the shapes' cores, without margins: it tells overlap from separation
  // without a penetration-depth search, and the margins are added back here.
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
  if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result)) {
    return result.distance - a.getMargin() - b.getMargin() <= kContactSlop;
  }
  return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

std::optional<float> firstTouch(const ShapeMotion& a, const ShapeMotion& b) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btContinuousConvexCollision cast(a.shape, b.shape, &simplex, &penetration);
  btConvexCast::CastResult result;
  if (!cast.calcTimeOfImpact(a.from, a.to, b.from, b.to, result)) return std::nullopt;
  return static_cast<float>(result.m_fraction);
}

}  // namespace plat
