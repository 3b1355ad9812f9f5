#pragma once

#include "platform/render/MeshData.hpp"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace plat::gfx {

struct AeroplaneColours {
  glm::vec4 fuselage{0.95f, 0.95f, 0.97f, 1.0f};
  glm::vec4 wings{0.85f, 0.12f, 0.1f, 1.0f};
  glm::vec4 tail{0.85f, 0.12f, 0.1f, 1.0f};
  glm::vec4 canopy{0.15f, 0.22f, 0.3f, 1.0f};
  glm::vec4 propeller{0.15f, 0.15f, 0.15f, 1.0f};
  glm::vec4 spinner{0.85f, 0.12f, 0.1f, 1.0f};
};

// A small stylised racing aeroplane built from primitives, nose along +z, up
// +y, wings along x, about 5 units long and 6 across. The propeller is a mesh
// of its own, centred on its hub and turning about z, so that the scene can
// spin it: place it at propellerHub in the body's frame.
struct AeroplaneMesh {
  MeshData body;
  MeshData propeller;
  glm::vec3 propellerHub{0.0f};
};

AeroplaneMesh buildAeroplane(const AeroplaneColours& colours = {});

}  // namespace plat::gfx
