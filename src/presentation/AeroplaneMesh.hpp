#pragma once

#include "platform/render/MeshData.hpp"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace presentation {

// A racing livery that reads from the side against sky and sea alike: a red body
// with a white line along it, white wings with red tips.
struct AeroplaneColours {
  glm::vec4 fuselage{0.93f, 0.14f, 0.08f, 1.0f};
  glm::vec4 stripe{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 wings{0.97f, 0.97f, 0.98f, 1.0f};
  glm::vec4 wingTips{0.93f, 0.14f, 0.08f, 1.0f};
  glm::vec4 tail{0.93f, 0.14f, 0.08f, 1.0f};
  glm::vec4 canopy{0.1f, 0.16f, 0.28f, 1.0f};
  glm::vec4 propeller{0.12f, 0.12f, 0.12f, 1.0f};
  glm::vec4 spinner{1.0f, 0.8f, 0.1f, 1.0f};
  glm::vec4 wheels{0.97f, 0.97f, 0.98f, 1.0f};
};

// A small stylised racing aeroplane built from primitives, nose along +z, up
// +y, wings along x, about 5.5 units long and 6.7 across, with a tall fin and
// fixed wheels so that its side view has a shape of its own. The propeller is a
// mesh of its own, centred on its hub and turning about z, so that the scene can
// spin it: place it at propellerHub in the body's frame.
struct AeroplaneMesh {
  plat::gfx::MeshData body;
  plat::gfx::MeshData propeller;
  glm::vec3 propellerHub{0.0f};
};

AeroplaneMesh buildAeroplane(const AeroplaneColours& colours = {});

// The whole aeroplane as the race draws it, its propeller in place.
plat::gfx::MeshData wholeAeroplane();

}  // namespace presentation
