#pragma once

#include <glm/vec3.hpp>

#include "platform/render/MeshData.hpp"

namespace presentation {

// An inflatable racing pylon: a tapering column of inflated bands standing on the y
// axis from -height / 2, closed by a flat base and, at the top, a half sphere of
// topRadius (so the column itself ends topRadius below +height / 2).
struct PylonShape {
  float height = 20.0f;
  float baseRadius = 2.0f;
  float topRadius = 1.5f;
  int bands = 5;
};
plat::gfx::MeshData pylon(const PylonShape& shape, int segments);

// The pylon as a gate draws it, built for the size it is drawn at so that stretching
// one tall keeps its top round: width and height decide the shape, depth is left to
// scale; a pylon squashed flat is drawn from the unit one.
glm::vec3 pylonBuiltSize(const glm::vec3& meshScale);
plat::gfx::MeshData pylonOfSize(const glm::vec3& size);

}  // namespace presentation
