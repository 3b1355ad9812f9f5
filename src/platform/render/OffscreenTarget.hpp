#pragma once

#include "platform/render/GlName.hpp"
#include "platform/render/Texture.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>

namespace plat::gfx {

// A framebuffer to draw into instead of the window's: a colour texture, read back
// with linear filtering and clamped edges, and a depth buffer. Storage is made on
// the first begin and remade only when the size changes. GLES 3.0 and WebGL 2 alike.
class OffscreenTarget {
 public:
  OffscreenTarget();

  // Makes it the framebuffer drawn into, at this size, with the viewport over all
  // of it, colour and depth cleared.
  void begin(glm::ivec2 size, const glm::vec4& clearColour);
  // Back to the window's framebuffer.
  static void end();

  // The colour drawn (after a begin).
  const Texture& colour() const { return *colour_; }
  glm::ivec2 size() const { return size_; }

 private:
  void allocate(glm::ivec2 size);

  GlName<ReleaseFramebuffer> framebuffer_;
  GlName<ReleaseRenderbuffer> depth_;
  std::optional<Texture> colour_;
  glm::ivec2 size_{0};
};

}  // namespace plat::gfx
