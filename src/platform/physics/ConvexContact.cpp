#include "platform/physics/ConvexContact.hpp"

#include <algorithm>
#include <utility>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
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

namespace {

// The exact test's distance is that of two points of the shapes, never less than the
// true one, so a face of the box that the shape stays clear of by more than the slop
// and the rounding of these sums settles it as well: they cannot touch.
constexpr btScalar kSureGap = 0.01f;
constexpr btScalar kRelativeRounding = 1e-5f;

// Whether a capsule's core, the segment between its caps' centres, runs through the box
// core shrunk by `inset` on every side (so that rounding cannot put it there wrongly).
// `centre` and `half` (centre to one end) are in the box's frame.
bool segmentThroughCore(const btVector3& centre, const btVector3& half, const btVector3& core, btScalar inset) {
  btScalar low = -1.0f;
  btScalar high = 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar reach = core[axis] - inset;
    if (reach <= 0.0f) return false;
    if (btFabs(half[axis]) < SIMD_EPSILON) {
      if (btFabs(centre[axis]) > reach) return false;
      continue;
    }
    btScalar from = (-reach - centre[axis]) / half[axis];
    btScalar to = (reach - centre[axis]) / half[axis];
    if (from > to) std::swap(from, to);
    low = std::max(low, from);
    high = std::min(high, to);
    if (low > high) return false;
  }
  return true;
}

}  // namespace

// The box's core (the box less its margin) holding the shape's centre, or a capsule's
// core segment, means touching: every collider's shape is centred on its pose, so the
// two cores then overlap. The shape clear of one of the box's faces, measured along the
// face's normal by how far the shape reaches that way, means apart.
BoxContact contactWithBox(const btConvexShape& shape, const btTransform& pose, const btBoxShape& box,
                          const btTransform& boxPose) {
  const btVector3 local = boxPose.invXform(pose.getOrigin());
  const btVector3& core = box.getHalfExtentsWithoutMargin();
  if (btFabs(local.x()) < core.x() && btFabs(local.y()) < core.y() && btFabs(local.z()) < core.z())
    return BoxContact::Touching;
  const btScalar rounding = kRelativeRounding * (pose.getOrigin().length() + boxPose.getOrigin().length());
  if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    const btVector3 along = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
    if (segmentThroughCore(local, boxPose.getBasis().transpose() * along, core, kSureGap + rounding))
      return BoxContact::Touching;
  }
  const btVector3 half = box.getHalfExtentsWithMargin();
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar beyond = btFabs(local[axis]) - half[axis];
    if (beyond <= kSureGap) continue;
    // Towards the box, in the shape's own frame.
    const btVector3 normal = boxPose.getBasis().getColumn(axis) * (local[axis] > 0 ? -1.0f : 1.0f);
    const btVector3 towards = pose.getBasis().transpose() * normal;
    const btScalar reach = shape.localGetSupportingVertex(towards).dot(towards);
    if (beyond - reach > kContactSlop + kSureGap + rounding) return BoxContact::Apart;
  }
  return BoxContact::Unsure;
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
