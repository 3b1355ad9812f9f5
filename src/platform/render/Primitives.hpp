#pragma once

#include "platform/render/MeshData.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace plat::gfx::primitives {

// Shapes centred on the origin, with smooth normals where the surface is
// curved and uvs in [0, 1] unless said otherwise. Vertex colours are white.

// Each face carries the whole texture.
MeshData box(const glm::vec3& size);

// Round shapes stand on the y axis, from -height / 2 to +height / 2; u runs
// round the axis, v upwards. A frustum's ends may have any radius (0: a point).
MeshData frustum(float bottomRadius, float topRadius, float height, int segments, bool capped = true);
MeshData cylinder(float radius, float height, int segments, bool capped = true);
MeshData cone(float radius, float height, int segments);

// u runs round the y axis, v from the bottom pole to the top one.
MeshData sphere(float radius, int segments, int rings);

// A ring round the z axis, lying in the xy plane, so that a gate ring is flown
// through along its z. u runs round the ring, v round the tube.
MeshData torus(float ringRadius, float tubeRadius, int ringSegments, int tubeSegments);

// A surface of revolution about the y axis through profile points (radius, height)
// listed bottom to top; normals follow the profile, so corners are smoothed. An end of
// the profile off the axis is closed by a flat disc. u runs round the axis, v up the
// profile's points.
MeshData lathe(const std::vector<glm::vec2>& profile, int segments);

// A flat grid in the xz plane facing +y: size.x by size.y, cells.x by cells.y
// cells, the texture repeated uvRepeat times across it (water, scenery floors).
MeshData grid(const glm::vec2& size, const glm::ivec2& cells, const glm::vec2& uvRepeat = glm::vec2(1.0f));

}  // namespace plat::gfx::primitives
