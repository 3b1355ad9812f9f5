#pragma once

#include <cstdint>
#include <optional>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

namespace plat {

// A convex shape moving in a straight line (and turning evenly) between two poses.
struct ShapeMotion {
  const btConvexShape* shape;
  const btTransform& from;
  const btTransform& to;
};

// Surfaces closer than this count as touching, both for overlaps at a pose and
// for sweeps, so that the two tests agree at the boundary.
inline constexpr float kContactSlop = 1e-3f;

// Whether two shapes touch or overlap at the given poses.
bool shapesTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB);

// What a box's own frame tells about a convex shape near it, where it can tell it cheaply:
// whenever it is not Unsure, shapesTouch gives the same answer (touching or apart).
enum class BoxContact : std::uint8_t { Touching, Apart, Unsure };
BoxContact contactWithBox(const btConvexShape& shape, const btTransform& pose, const btBoxShape& box,
                          const btTransform& boxPose);

// How far through their motions, from 0 to 1, two moving shapes first touch;
// nothing when they stay apart. Both motions are timed together.
std::optional<float> firstTouch(const ShapeMotion& a, const ShapeMotion& b);

}  // namespace plat
