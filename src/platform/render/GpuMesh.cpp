/*
 * Uploads a mesh into two buffers, records their layout in a vertex array, and later draws from
 * that array alone.
 */
#include "platform/render/GpuMesh.hpp"

#include <cstddef>

namespace plat::gfx {

GpuMesh::GpuMesh(const MeshData& mesh)
    : indexCount_(static_cast<GLsizei>(mesh.indices.size())), bounds_(mesh.bounds()) {
  vertexArray_.bind();
  // The upload leaves the vertex buffer bound, and the attributes below take their data from it.
  vertices_.upload(std::span<const Vertex>(mesh.vertices));
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
  VertexArray::floatAttribute(0, 3, stride, offsetof(Vertex, position));
  VertexArray::floatAttribute(1, 3, stride, offsetof(Vertex, normal));
  VertexArray::floatAttribute(2, 2, stride, offsetof(Vertex, uv));
  VertexArray::floatAttribute(3, 4, stride, offsetof(Vertex, colour));
  // The vertex array remembers the index buffer bound while it is current, so this upload must
  // come before the unbinding.
  indices_.upload(std::span<const std::uint32_t>(mesh.indices));
  glBindVertexArray(0);
}

void GpuMesh::draw(DrawCounter& counter) const {
  if (indexCount_ == 0) return;
  vertexArray_.bind();
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  counter.add(static_cast<std::uint64_t>(indexCount_) / 3);
  glBindVertexArray(0);
}

}  // namespace plat::gfx
