#pragma once

#include "platform/render/DrawCounter.hpp"
#include "platform/render/GpuBuffer.hpp"
#include "platform/render/MeshData.hpp"
#include "platform/render/VertexArray.hpp"

namespace plat::gfx {

// A MeshData uploaded once: vertex and index buffers behind one vertex array.
class GpuMesh {
 public:
  explicit GpuMesh(const MeshData& mesh);

  // Draws the triangles with whatever program is current.
  void draw(DrawCounter& counter) const;
  GLsizei indexCount() const { return indexCount_; }
  const MeshData::Bounds& bounds() const { return bounds_; }

 private:
  VertexArray vertexArray_;
  GpuBuffer vertices_{GL_ARRAY_BUFFER, GpuBuffer::Usage::Static};
  GpuBuffer indices_{GL_ELEMENT_ARRAY_BUFFER, GpuBuffer::Usage::Static};
  GLsizei indexCount_ = 0;
  MeshData::Bounds bounds_;
};

}  // namespace plat::gfx
