/*
 * Creates vertex arrays and describes their attributes. The attribute calls are static and write
 * into whichever vertex array is bound, so bind() must come before them.
 */
#include "platform/render/VertexArray.hpp"

namespace plat::gfx {

namespace {
GLuint newVertexArray() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  return id;
}
// With a buffer bound, glVertexAttribPointer takes its pointer argument as a byte offset into it.
const void* byteOffset(std::size_t offset) { return reinterpret_cast<const void*>(offset); }
}  // namespace

VertexArray::VertexArray() : name_(newVertexArray()) {}

void VertexArray::floatAttribute(GLuint location, GLint components, GLsizei stride, std::size_t offset, GLuint divisor) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, byteOffset(offset));
  glVertexAttribDivisor(location, divisor);
}

void VertexArray::normalizedBytesAttribute(GLuint location, GLint components, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_UNSIGNED_BYTE, GL_TRUE, stride, byteOffset(offset));
}

}  // namespace plat::gfx
