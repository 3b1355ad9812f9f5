#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat {

// An object's local-to-world matrix and world rotation together, read in one walk
// of its parent chain (Transform::worldPose).
struct WorldPose {
  glm::mat4 toWorld{1.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace plat
