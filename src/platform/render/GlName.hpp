#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace plat::gfx {

// Owns one GL object name and deletes it with Release::release. Move-only, so the
// classes built on it (buffers, textures, programs) are plain values that clean
// up after themselves. The GL context must outlive every name.
template <typename Release>
class GlName {
 public:
  GlName() = default;
  explicit GlName(GLuint id) : id_(id) {}
  ~GlName() { reset(); }
  GlName(GlName&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    if (this != &other) {
      reset();
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;

  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  void reset() {
    if (id_ != 0) Release::release(id_);
    id_ = 0;
  }
  GLuint id_ = 0;
};

struct ReleaseBuffer {
  static void release(GLuint id) { glDeleteBuffers(1, &id); }
};
struct ReleaseVertexArray {
  static void release(GLuint id) { glDeleteVertexArrays(1, &id); }
};
struct ReleaseTexture {
  static void release(GLuint id) { glDeleteTextures(1, &id); }
};
struct ReleaseFramebuffer {
  static void release(GLuint id) { glDeleteFramebuffers(1, &id); }
};
struct ReleaseRenderbuffer {
  static void release(GLuint id) { glDeleteRenderbuffers(1, &id); }
};
struct ReleaseProgram {
  static void release(GLuint id) { glDeleteProgram(id); }
};
struct ReleaseShader {
  static void release(GLuint id) { glDeleteShader(id); }
};

}  // namespace plat::gfx
