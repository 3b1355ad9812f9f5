#pragma once

#include "platform/render/Image.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace plat::gfx {

// The window's own framebuffer.
namespace framebuffer {

// Sets the viewport to the drawable and clears colour and depth.
void begin(glm::ivec2 drawableSize, const glm::vec4& clearColour);

// The current contents as RGBA8, rows top to bottom (call before swapping).
Image read(glm::ivec2 drawableSize);

}  // namespace framebuffer
}  // namespace plat::gfx
