/*
 * Directs drawing into a texture with its own depth buffer instead of the window. Construction
 * makes only the two GL names, so it already needs a current context; begin gives them storage
 * when required and binds the framebuffer, and end binds framebuffer 0 again.
 */
#include "platform/render/OffscreenTarget.hpp"

#include "platform/render/Framebuffer.hpp"

namespace plat::gfx {

namespace {

GLuint newFramebuffer() {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  return id;
}

GLuint newRenderbuffer() {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  return id;
}

}  // namespace

OffscreenTarget::OffscreenTarget() : framebuffer_(newFramebuffer()), depth_(newRenderbuffer()) {}

void OffscreenTarget::allocate(glm::ivec2 size) {
  size_ = size;
  if (colour_)
    colour_->resize(size, {});
  else
    colour_ = Texture::create(Texture::Format::Rgba8, size, {}, {TextureFilter::Linear, TextureWrap::Clamp});
  // The depth storage is remade along with the colour so that both attachments keep the same size.
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_->id(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
}

void OffscreenTarget::begin(glm::ivec2 size, const glm::vec4& clearColour) {
  // The colour test covers a first begin at size (0, 0), which equals the initial size_.
  if (size != size_ || !colour_) allocate(size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  framebuffer::begin(size, clearColour);
}

void OffscreenTarget::end() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace plat::gfx
