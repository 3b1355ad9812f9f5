#pragma once

#include <glm/glm.hpp>

namespace plat {

// One live particle, in world space. Colour and size are those of its age, ready
// for the renderer.
struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 colour{1.0f};
  float size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

}  // namespace plat
