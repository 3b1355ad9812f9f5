#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace plat::gfx {

// The scene's light and air: one directional sun, an ambient term and
// exponential fog that fades distant things into the horizon colour.
struct Lighting {
  // The direction sunlight travels, in the world (towards the ground).
  glm::vec3 sunDirection = glm::normalize(glm::vec3(0.35f, -0.8f, 0.45f));
  glm::vec3 sunColour{1.0f, 0.96f, 0.88f};
  glm::vec3 ambient{0.38f, 0.42f, 0.5f};
  glm::vec3 fogColour{0.72f, 0.84f, 0.95f};
  // Per world unit: visibility falls to 1/e at 1 / fogDensity. 0 is clear air.
  float fogDensity = 0.0f;
};

// The sky behind everything: zenith overhead, horizon at eye level, and the
// colour below the horizon where no water or ground is drawn.
struct SkyColours {
  glm::vec3 zenith{0.25f, 0.5f, 0.85f};
  glm::vec3 horizon{0.72f, 0.84f, 0.95f};
  glm::vec3 below{0.2f, 0.4f, 0.55f};
};

}  // namespace plat::gfx
