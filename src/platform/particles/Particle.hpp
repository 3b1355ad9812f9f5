#pragma once

#include <glm/glm.hpp>

namespace plat {

// One live particle, in world space, as it left its emitter. Nothing of it changes as
// it flies: where it is and how fast it goes at any moment follow in closed form from
// where and when it left, its launch velocity and its system's gravity, and its colour
// and size from its share of life, all worked out where they are read
// (ParticleSystem::positionOf, velocityOf, lifeOf, colourOf, sizeOf).
struct Particle {
  glm::vec3 origin{0.0f};  // where it left from
  glm::vec3 launch{0.0f};  // its velocity as it left
  double born = 0.0;       // when it left, on its system's clock
  float lifetime = 1.0f;
};

}  // namespace plat
