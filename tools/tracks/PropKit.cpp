/*
 * Shapes, paints and joins meshes into props. A shape is usually roughened, painted, capped with a
 * second colour, faceted and then added to the prop, in that order: roughening leaves the normals
 * stale until faceting works them out again, and painting after capping would wipe out the cap.
 */
#include "PropKit.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tracks {

namespace {

glm::mat4 matrixOf(const Place& p) {
  const glm::vec3 r = glm::radians(p.turn);
  // z, then x, then y: the order the game applies an object's Euler angles in.
  const glm::quat q = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                      glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // A point is sized first, then turned, then moved, so size runs along the part's own axes.
  return glm::scale(glm::translate(glm::mat4(1.0f), p.at) * glm::mat4_cast(q), p.size);
}

// A repeatable number in [0, 1) for a place, so that vertices sharing it move together.
float hashOf(const glm::vec3& p, unsigned seed) {
  std::uint32_t h = seed * 0x9E3779B9u;
  for (float c : {p.x, p.y, p.z}) {
    // Rounding to thousandths gives 0.25 and 0.2500001 the same number, so tiny float differences
    // do not part a seam.
    const auto q = static_cast<std::int32_t>(std::lround(c * 1000.0f));
    h ^= static_cast<std::uint32_t>(q) + 0x7F4A7C15u + (h << 6) + (h >> 2);
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
  }
  // A float holds any 24-bit whole number exactly, so the result cannot round up to 1.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

}  // namespace

// Paints over any colours the shape had; a mesh with several colours must use the other overload.
void addPart(Mesh& prop, Mesh shape, const Rgb& colour, const Place& place) {
  shape.paint({colour[0], colour[1], colour[2], 1.0f});
  addPart(prop, shape, place);
}

void addPart(Mesh& prop, const Mesh& painted, const Place& place) { prop.append(painted, matrixOf(place)); }

Mesh faceted(const Mesh& smooth) {
  Mesh flat;
  flat.vertices.reserve(smooth.indices.size());
  flat.indices.reserve(smooth.indices.size());
  // Each triangle gets three vertices of its own, since a shared vertex could not carry a
  // different normal for each facet.
  for (std::size_t i = 0; i + 2 < smooth.indices.size(); i += 3) {
    plat::gfx::Vertex a = smooth.vertices[smooth.indices[i]];
    plat::gfx::Vertex b = smooth.vertices[smooth.indices[i + 1]];
    plat::gfx::Vertex c = smooth.vertices[smooth.indices[i + 2]];
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle with no area has no direction, and normalizing its zero vector would give NaN.
    if (glm::length(n) < 1e-9f) continue;
    a.normal = b.normal = c.normal = glm::normalize(n);
    for (const auto& v : {a, b, c}) {
      flat.indices.push_back(static_cast<std::uint32_t>(flat.vertices.size()));
      flat.vertices.push_back(v);
    }
  }
  return flat;
}

Mesh roughened(Mesh mesh, float amount, unsigned seed) {
  for (plat::gfx::Vertex& v : mesh.vertices) {
    const glm::vec3 out(v.position.x, 0.0f, v.position.z);
    // The push lies between -amount and amount, and height moves by half as much. With amount 0.2
    // and a hash of 0.75 it is 0.1, taking (0.4, 0.2, 0) to (0.44, 0.21, 0). Points on the axis
    // stay on it.
    const float push = (hashOf(v.position, seed) * 2.0f - 1.0f) * amount;
    v.position += out * push + glm::vec3(0.0f, v.position.y * push * 0.5f, 0.0f);
  }
  return mesh;
}

Mesh convexSolid(const std::vector<glm::vec3>& corners, const std::vector<Face>& faces) {
  // The average of the corners lies inside a convex solid, which is what makes the outward test
  // below hold.
  glm::vec3 middle(0.0f);
  for (const glm::vec3& c : corners) middle += c;
  middle /= static_cast<float>(corners.size());
  Mesh solid;
  for (const Face& f : faces) {
    const auto base = static_cast<std::uint32_t>(solid.vertices.size());
    for (int c : f.corners) {
      plat::gfx::Vertex v;
      v.position = corners[static_cast<std::size_t>(c)];
      v.colour = {f.colour[0], f.colour[1], f.colour[2], 1.0f};
      solid.vertices.push_back(v);
    }
    // A fan from the face's first corner: four corners give triangles 0 1 2 and 0 2 3.
    for (std::size_t i = 1; i + 1 < f.corners.size(); ++i) {
      auto b = base + static_cast<std::uint32_t>(i);
      auto c = b + 1;
      const glm::vec3& pa = solid.vertices[base].position;
      const glm::vec3 out = glm::cross(solid.vertices[b].position - pa, solid.vertices[c].position - pa);
      // A normal that points back towards the middle means the winding is reversed, so two corners
      // trade places.
      if (glm::dot(out, pa - middle) < 0.0f) std::swap(b, c);
      solid.indices.insert(solid.indices.end(), {base, b, c});
    }
  }
  return faceted(solid);
}

// The height is in the mesh's own frame, before any Place moves or sizes it.
Mesh cappedAbove(Mesh mesh, float height, const Rgb& colour) {
  for (plat::gfx::Vertex& v : mesh.vertices)
    if (v.position.y >= height) v.colour = {colour[0], colour[1], colour[2], 1.0f};
  return mesh;
}

}  // namespace tracks
