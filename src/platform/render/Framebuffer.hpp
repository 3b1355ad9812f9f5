#pragma once

#include "platform/render/Image.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace plat::gfx {

// The framebuffer bound for drawing: the window's own, unless an OffscreenTarget is.
namespace framebuffer {

// Sets the viewport to the drawable and clears colour and depth.
void begin(glm::ivec2 drawableSize, const glm::vec4& clearColour);
// Sets the viewport to the drawable and tells the driver that its colour and depth
// need not be kept, for a frame that covers every pixel (the window's only): no clear to pay for (a
// screenful of pixels on a software driver), nothing to load on a tiled GPU.
void beginCovered(glm::ivec2 drawableSize);

// Whether the window's own framebuffer has a depth buffer (call with it bound).
bool windowHasDepth();

// The current contents as RGBA8, rows top to bottom (call before swapping).
Image read(glm::ivec2 drawableSize);

}  // namespace framebuffer
}  // namespace plat::gfx
