#pragma once

namespace plat {

enum class CapsuleAxis { X, Y, Z };

// A capsule around its collider's origin. The height runs from tip to tip, caps
// included; a height below twice the radius gives a sphere.
struct CapsuleShape {
  float radius = 0.5f;
  float height = 2.0f;
  CapsuleAxis axis = CapsuleAxis::Y;
};

}  // namespace plat
