#pragma once

#include <glm/vec2.hpp>

namespace plat::gfx {

// The part of the drawable the game draws in, in GL's pixels (origin bottom-left).
struct GameViewport {
  glm::ivec2 origin{0};
  glm::ivec2 size{0};

  // A drawable point (origin bottom-left, y up) relative to the viewport.
  glm::vec2 toViewport(glm::vec2 drawablePoint) const { return drawablePoint - glm::vec2(origin); }
};

// The game is landscape and laid out for 16:9 or wider: a wider drawable (a 19.5:9
// phone) is used whole, and the view simply sees more to the sides; a narrower one
// (4:3, a portrait window) gets the widest 16:9 band across its middle, with bars
// above and below, so that nothing the interface anchors to the edges leaves the screen.
GameViewport fitGameViewport(glm::ivec2 drawableSize);

inline constexpr float kNarrowestAspect = 16.0f / 9.0f;

}  // namespace plat::gfx
