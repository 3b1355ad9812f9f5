/*
 * Builds basic solids and sheets as indexed triangle meshes. Nearly every shape is a function from
 * (u, v) to a vertex, which addSurface samples on a lattice and joins into triangles; flat ends
 * are added separately as fans. Winding is not worked out per shape: addFacingTriangle takes it
 * from the vertex normals, so a shape with wrong normals would also have its triangles turned
 * round. Vertices are only appended, so several parts can share one mesh.
 */
#include "platform/render/Primitives.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat::gfx::primitives {

namespace {

constexpr float twoPi = glm::two_pi<float>();

// Adds a triangle wound so that it faces the way its vertex normals point
// (cross(b - a, c - a) outwards); slivers with no area are left out.
void addFacingTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto& va = mesh.vertices[a];
  const auto& vb = mesh.vertices[b];
  const auto& vc = mesh.vertices[c];
  const glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
  // The cross product's length is twice the area, so this drops triangles where a lattice row
  // shrinks to a point, as at a cone's tip or a sphere's poles.
  if (glm::dot(face, face) < 1e-14f) return;
  const bool outwards = glm::dot(face, va.normal + vb.normal + vc.normal) >= 0.0f;
  // Swapping b and c reverses the winding.
  mesh.indices.insert(mesh.indices.end(), {a, outwards ? b : c, outwards ? c : b});
}

// A surface sampled on a (columns + 1) x (rows + 1) lattice of (u, v) in [0, 1].
template <typename Surface>
void addSurface(MeshData& mesh, int columns, int rows, Surface&& surface) {
  // Indices are offset by the vertices already there, which lets box add six faces to one mesh.
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  // Both ends are sampled, so on a closed shape the last column repeats the first one's positions
  // with u = 1 instead of 0, and a texture does not run backwards across the seam.
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const glm::vec2 uv{static_cast<float>(column) / static_cast<float>(columns),
                         static_cast<float>(row) / static_cast<float>(rows)};
      Vertex v = surface(uv);
      // Overwrites whatever uv the surface set, which is why the shapes below leave it empty.
      v.uv = uv;
      mesh.vertices.push_back(v);
    }
  }
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With one column, one row and base 0 the stride is 2, giving a = 0, b = 1, c = 3 and d = 2,
      // split along the diagonal from a to c.
      const std::uint32_t a = base + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(column);
      const std::uint32_t b = a + 1, c = a + stride + 1, d = a + stride;
      addFacingTriangle(mesh, a, b, c);
      addFacingTriangle(mesh, a, c, d);
    }
  }
}

// A flat disc at height y facing normal's way (up or down), as a fan.
void addCap(MeshData& mesh, float radius, float y, float normalY, int segments) {
  // A pointed end needs no cap; this is how a cone gets only its bottom one.
  if (radius <= 0.0f) return;
  const glm::vec3 normal{0.0f, normalY, 0.0f};
  const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}, glm::vec4(1.0f)});
  // The cap has its own rim vertices, since their normals point straight up or down, unlike those
  // of the side.
  for (int s = 0; s <= segments; ++s) {
    const float angle = twoPi * static_cast<float>(s) / static_cast<float>(segments);
    const float x = std::cos(angle), z = std::sin(angle);
    mesh.vertices.push_back({{x * radius, y, z * radius}, normal, {0.5f + 0.5f * x, 0.5f + 0.5f * z}, glm::vec4(1.0f)});
  }
  // The rim starts at centre + 1 and holds segments + 1 vertices, so the last triangle's centre +
  // 2 + s is still within it.
  for (int s = 0; s < segments; ++s) {
    addFacingTriangle(mesh, centre, centre + 1 + static_cast<std::uint32_t>(s), centre + 2 + static_cast<std::uint32_t>(s));
  }
}

}  // namespace

MeshData box(const glm::vec3& size) {
  MeshData mesh;
  const glm::vec3 half = size * 0.5f;
  // Each face: its normal and the two axes that span it.
  const glm::vec3 axes[6][3] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& face : axes) {
    const glm::vec3 normal = face[0], across = face[1], upwards = face[2];
    // Each face gets four vertices of its own, 24 in all, so that normals stay flat and edges
    // sharp.
    addSurface(mesh, 1, 1, [&](glm::vec2 uv) {
      // Maps uv from 0..1 to -1..1: on the +x face uv (1, 0) gives (1, -1, 1), which half then
      // scales to a corner.
      const glm::vec3 unit = normal + across * (uv.x * 2.0f - 1.0f) + upwards * (uv.y * 2.0f - 1.0f);
      return Vertex{unit * half, normal, {}, glm::vec4(1.0f)};
    });
  }
  return mesh;
}

MeshData frustum(float bottomRadius, float topRadius, float height, int segments, bool capped) {
  segments = std::max(segments, 3);
  MeshData mesh;
  const float half = height * 0.5f;
  // The side leans in by (bottom - top) over height; its normal leans up as much.
  const float lean = height != 0.0f ? (bottomRadius - topRadius) / height : 0.0f;
  // A cone of radius 1 and height 2 has a lean of 0.5, so its normals are (x, 0.5, z) before
  // normalising, and halfway up its radius is 0.5.
  addSurface(mesh, segments, 1, [&](glm::vec2 uv) {
    const float angle = twoPi * uv.x;
    const float x = std::cos(angle), z = std::sin(angle);
    const float radius = bottomRadius + (topRadius - bottomRadius) * uv.y;
    return Vertex{{x * radius, -half + height * uv.y, z * radius}, glm::normalize(glm::vec3(x, lean, z)), {},
                  glm::vec4(1.0f)};
  });
  if (capped) {
    addCap(mesh, bottomRadius, -half, -1.0f, segments);
    addCap(mesh, topRadius, half, 1.0f, segments);
  }
  return mesh;
}

MeshData cylinder(float radius, float height, int segments, bool capped) {
  return frustum(radius, radius, height, segments, capped);
}

MeshData cone(float radius, float height, int segments) { return frustum(radius, 0.0f, height, segments, true); }

// Fewer than three segments or two rings would enclose no volume, so both are raised to those
// minimums.
MeshData sphere(float radius, int segments, int rings) {
  MeshData mesh;
  addSurface(mesh, std::max(segments, 3), std::max(rings, 2), [&](glm::vec2 uv) {
    const float angle = twoPi * uv.x;
    // Latitude runs from straight down at v = 0 to straight up at v = 1, with the equator at 0.5.
    const float latitude = glm::pi<float>() * (uv.y - 0.5f);
    const glm::vec3 n{std::cos(latitude) * std::cos(angle), std::sin(latitude), std::cos(latitude) * std::sin(angle)};
    return Vertex{n * radius, n, {}, glm::vec4(1.0f)};
  });
  return mesh;
}

MeshData torus(float ringRadius, float tubeRadius, int ringSegments, int tubeSegments) {
  MeshData mesh;
  addSurface(mesh, std::max(ringSegments, 3), std::max(tubeSegments, 3), [&](glm::vec2 uv) {
    const float around = twoPi * uv.x;
    const float tube = twoPi * uv.y;
    // The ring lies in the xy plane; the tube's circle is spanned by this direction and z, so a
    // ring of 1 with a tube of 0.08 reaches 1.08 outwards and 0.08 along z.
    const glm::vec3 outwards{std::cos(around), std::sin(around), 0.0f};
    const glm::vec3 n = outwards * std::cos(tube) + glm::vec3(0.0f, 0.0f, std::sin(tube));
    return Vertex{outwards * ringRadius + n * tubeRadius, n, {}, glm::vec4(1.0f)};
  });
  return mesh;
}

// Turns a profile of (radius, height) points round the y axis. The points should run from bottom
// to top, because both the normals and the caps take that direction for granted; fewer than two
// points give an empty mesh.
MeshData lathe(const std::vector<glm::vec2>& profile, int segments) {
  MeshData mesh;
  if (profile.size() < 2) return mesh;
  segments = std::max(segments, 3);
  const int last = static_cast<int>(profile.size()) - 1;
  addSurface(mesh, segments, last, [&](glm::vec2 uv) {
    // There is one lattice row per point, so this recovers the row: with five points, row 3 has v
    // = 0.75, and 0.75 * 4 = 3. Rounding absorbs any float error in the division.
    const int i = static_cast<int>(std::lround(uv.y * static_cast<float>(last)));
    // The slope is taken between the neighbours on either side, smoothing the normal across a
    // bend; an end point uses its single neighbour. These two points must differ, or the normalise
    // below has no direction.
    const glm::vec2 along = profile[static_cast<std::size_t>(std::min(i + 1, last))] -
                            profile[static_cast<std::size_t>(std::max(i - 1, 0))];
    // A quarter turn of the slope: a profile going straight up, (0, 1), gives (1, 0), away from
    // the axis.
    const glm::vec2 outwards = glm::normalize(glm::vec2(along.y, -along.x));
    const float angle = twoPi * uv.x;
    const float x = std::cos(angle), z = std::sin(angle);
    const glm::vec2 point = profile[static_cast<std::size_t>(i)];
    return Vertex{{x * point.x, point.y, z * point.x}, glm::normalize(glm::vec3(x * outwards.x, outwards.y, z * outwards.x)),
                  {}, glm::vec4(1.0f)};
  });
  addCap(mesh, profile.front().x, profile.front().y, -1.0f, segments);
  addCap(mesh, profile.back().x, profile.back().y, 1.0f, segments);
  return mesh;
}

MeshData grid(const glm::vec2& size, const glm::ivec2& cells, const glm::vec2& uvRepeat) {
  MeshData mesh;
  addSurface(mesh, std::max(cells.x, 1), std::max(cells.y, 1), [&](glm::vec2 uv) {
    return Vertex{{(uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y}, {0.0f, 1.0f, 0.0f}, {}, glm::vec4(1.0f)};
  });
  // The repeat is applied afterwards because addSurface sets uv itself; a repeat of 4 makes it run
  // from 0 to 4.
  for (auto& v : mesh.vertices) v.uv *= uvRepeat;
  return mesh;
}

}  // namespace plat::gfx::primitives
