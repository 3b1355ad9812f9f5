#pragma once

#include "platform/render/GlName.hpp"

#include <cstddef>
#include <span>

namespace plat::gfx {

// A GL buffer object for vertices (GL_ARRAY_BUFFER) or indices
// (GL_ELEMENT_ARRAY_BUFFER). Static buffers are filled once; stream buffers are
// refilled every frame, orphaning the old storage so the driver need not wait.
class GpuBuffer {
 public:
  enum class Usage { Static, Stream };

  GpuBuffer(GLenum target, Usage usage);

  void bind() const { glBindBuffer(target_, name_.id()); }
  // Binds the buffer and replaces its whole contents.
  void upload(std::span<const std::byte> bytes);
  template <typename T>
  void upload(std::span<const T> items) {
    upload(std::as_bytes(items));
  }
  std::size_t size() const { return size_; }

 private:
  GlName<ReleaseBuffer> name_;
  GLenum target_;
  GLenum usage_;
  std::size_t size_ = 0;
};

}  // namespace plat::gfx
