#pragma once

#include "platform/render/GlName.hpp"

#include <cstddef>

namespace plat::gfx {

// A vertex array object: which buffers feed which attribute locations.
class VertexArray {
 public:
  VertexArray();

  void bind() const { glBindVertexArray(name_.id()); }
  // Describes float attribute `location` of the currently bound GL_ARRAY_BUFFER.
  // divisor 1 advances it per instance instead of per vertex.
  static void floatAttribute(GLuint location, GLint components, GLsizei stride, std::size_t offset, GLuint divisor = 0);
  // Unsigned bytes read as 0..1, for packed colours.
  static void normalizedBytesAttribute(GLuint location, GLint components, GLsizei stride, std::size_t offset);

 private:
  GlName<ReleaseVertexArray> name_;
};

}  // namespace plat::gfx
