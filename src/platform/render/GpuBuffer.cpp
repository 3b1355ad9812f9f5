/*
 * Fills a GL buffer, reusing the storage size of a stream buffer when the new data fits in it.
 */
#include "platform/render/GpuBuffer.hpp"

namespace plat::gfx {

namespace {
GLuint newBuffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return id;
}
}  // namespace

GpuBuffer::GpuBuffer(GLenum target, Usage usage)
    : name_(newBuffer()), target_(target), usage_(usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW) {}

void GpuBuffer::upload(std::span<const std::byte> bytes) {
  bind();
  const auto length = static_cast<GLsizeiptr>(bytes.size());
  // size_ is the storage size, so a stream buffer that took 400 bytes and then 100 still reports
  // 400.
  if (usage_ == GL_STREAM_DRAW && bytes.size() <= size_) {
    glBufferData(target_, static_cast<GLsizeiptr>(size_), nullptr, usage_);
    glBufferSubData(target_, 0, length, bytes.data());
    return;
  }
  glBufferData(target_, length, bytes.data(), usage_);
  size_ = bytes.size();
}

}  // namespace plat::gfx
