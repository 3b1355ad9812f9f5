/*
 * Starts a frame on the bound framebuffer, by clearing it or by declaring its old contents
 * unneeded, and reads finished pixels back as an image.
 */
#include "platform/render/Framebuffer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

namespace plat::gfx::framebuffer {

void begin(glm::ivec2 drawableSize, const glm::vec4& clearColour) {
  glViewport(0, 0, drawableSize.x, drawableSize.y);
  // glClear obeys the depth mask, so a pass that left depth writes off would otherwise keep the
  // old depth.
  glDepthMask(GL_TRUE);
  glClearColor(clearColour.x, clearColour.y, clearColour.z, clearColour.w);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void beginCovered(glm::ivec2 drawableSize) {
  glViewport(0, 0, drawableSize.x, drawableSize.y);
  glDepthMask(GL_TRUE);
  // The default framebuffer takes these names; a framebuffer object would need attachment names
  // instead.
  constexpr GLenum kWindowBuffers[] = {GL_COLOR, GL_DEPTH};
  glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, kWindowBuffers);
}

bool windowHasDepth() {
  GLint bits = 0;
  glGetIntegerv(GL_DEPTH_BITS, &bits);
  return bits > 0;
}

Image read(glm::ivec2 drawableSize) {
  Image image(std::max(drawableSize.x, 0), std::max(drawableSize.y, 0));
  if (image.empty()) return image;
  // Rows are packed without padding, matching the width * 4 stride used below.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL reads bottom row first; pictures read top row first.
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  // Swaps rows from both ends inwards; with an odd height the middle row stays put.
  for (int y = 0; y < image.height / 2; ++y) {
    auto top = image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row);
    auto bottom = image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(image.height - 1 - y) * row);
    std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(row), bottom);
  }
  return image;
}

}  // namespace plat::gfx::framebuffer
