/*
 * Fits the game's area into the drawable, cutting height but never width.
 */
#include "platform/render/GameViewport.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace plat::gfx {

GameViewport fitGameViewport(glm::ivec2 drawableSize) {
  const glm::ivec2 size = glm::max(drawableSize, glm::ivec2(0));
  if (size.x == 0 || size.y == 0) return {{0, 0}, size};
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  if (aspect >= kNarrowestAspect - 1e-4f) return {{0, 0}, size};
  // A 1024x768 drawable gets a 1024x576 band starting at y = 96; very thin ones keep at least one
  // row.
  const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(size.x) / kNarrowestAspect)));
  return {{0, (size.y - height) / 2}, {size.x, height}};
}

}  // namespace plat::gfx
