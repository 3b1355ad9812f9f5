#pragma once

#include <glm/fwd.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace plat::gfx {

// One vertex of the mesh format every lit mesh uses. Attribute locations in
// the shaders: 0 position, 1 normal, 2 uv, 3 colour.
struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 colour{1.0f};
};

// A triangle list on the CPU. Triangles wind so that cross(b - a, c - a) points
// out of the surface, which in the game's left-handed world is clockwise seen
// from the front.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::size_t triangleCount() const { return indices.size() / 3; }
  // Adds other's triangles moved by transform (normals follow correctly under
  // non-uniform scale); without one, as they are.
  void append(const MeshData& other);
  void append(const MeshData& other, const glm::mat4& transform);
  // Paints every vertex one colour (vertex colours multiply the material).
  MeshData& paint(const glm::vec4& colour);
  struct Bounds {
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
  };
  Bounds bounds() const;
};

}  // namespace plat::gfx
