#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/Pose.hpp"

namespace plat {

// A rigid body's starting pose and its mass properties.
struct BodyDesc {
  Pose pose;
  float mass = 1.0f;            // kept above a small positive minimum
  float linearDamping = 0.0f;   // fraction of the velocity lost per second, 0 to 1
  bool useGravity = true;
  glm::bvec3 rotationAllowed{false};  // per world axis; a frozen axis only turns when the pose is set
};

}  // namespace plat
