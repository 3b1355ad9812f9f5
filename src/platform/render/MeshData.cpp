/*
 * Joins meshes into one, paints them and measures them. append() copies vertices and renumbers
 * indices to match, so a model can be built from transformed parts.
 */
#include "platform/render/MeshData.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <limits>

namespace plat::gfx {

void MeshData::append(const MeshData& other) { append(other, glm::mat4(1.0f)); }

void MeshData::append(const MeshData& other, const glm::mat4& transform) {
  // The added indices count from the vertices already here: after 4 vertices, the other mesh's
  // index 2 becomes 6. It must be taken before any vertex is pushed.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A mirroring transform turns every triangle inside out; swap two corners back.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  vertices.reserve(vertices.size() + other.vertices.size());
  for (Vertex v : other.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    const glm::vec3 n = normalMatrix * v.normal;
    // A zero normal stays zero, since normalizing it would divide by zero.
    v.normal = glm::length(n) > 0.0f ? glm::normalize(n) : n;
    vertices.push_back(v);
  }
  indices.reserve(indices.size() + other.indices.size());
  // One or two indices left over after the last whole triangle are not copied.
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(base + other.indices[i]);
    indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
    indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
  }
}

MeshData& MeshData::paint(const glm::vec4& colour) {
  for (auto& v : vertices) v.colour = colour;
  return *this;
}

MeshData::Bounds MeshData::bounds() const {
  // An empty mesh gets a box of zero size at the origin, not the inverted one the search starts
  // from.
  if (vertices.empty()) return {};
  Bounds box{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
  for (const auto& v : vertices) {
    box.low = glm::min(box.low, v.position);
    box.high = glm::max(box.high, v.position);
  }
  return box;
}

}  // namespace plat::gfx
