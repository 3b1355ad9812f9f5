#pragma once

#include <glm/vec3.hpp>

namespace plat {

// A box around its collider's origin.
struct BoxShape {
  glm::vec3 halfExtents{0.5f};
};

}  // namespace plat
