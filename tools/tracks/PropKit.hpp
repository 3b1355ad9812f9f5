#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/MeshData.hpp"

namespace tracks {

using Mesh = plat::gfx::MeshData;
using Rgb = std::array<float, 3>;

// Where a part of a prop goes: moved, turned (Euler degrees, z then x then y, as the
// game's objects) and sized in the prop's own frame.
struct Place {
  glm::vec3 at{0.0f};
  glm::vec3 turn{0.0f};
  glm::vec3 size{1.0f};
};

// Adds a unit-sized shape to a prop, painted one colour or in its own colours.
void addPart(Mesh& prop, Mesh shape, const Rgb& colour, const Place& place);
void addPart(Mesh& prop, const Mesh& painted, const Place& place);

// The backdrops are painted in flat, lit planes: a prop is drawn the same way, one
// normal per triangle, so that its facets catch the sun like brush strokes.
Mesh faceted(const Mesh& smooth);

// Pushes every vertex in or out along the way from the prop's axis by up to `amount`
// of its distance, the same for vertices at one place, so that rocks and hills lose
// their machined look without opening seams. `seed` picks the pattern.
Mesh roughened(Mesh mesh, float amount, unsigned seed);

// A closed convex solid from its corners and its faces (corner numbers, any order
// round the face), each face turned to look away from the solid's middle: hulls,
// gable roofs, sails. Faces are painted their own colour.
struct Face {
  std::vector<int> corners;
  Rgb colour;
};
Mesh convexSolid(const std::vector<glm::vec3>& corners, const std::vector<Face>& faces);

// Paints the vertices at or above a height a second colour (snow on a peak).
Mesh cappedAbove(Mesh mesh, float height, const Rgb& colour);

}  // namespace tracks
