#pragma once

#include <glm/glm.hpp>

namespace plat {

// One live particle, in world space. Only what moves it is simulated; its colour and
// size follow from its share of life where it is drawn (ParticleSystem::colourOf, sizeOf).
struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
};

}  // namespace plat
