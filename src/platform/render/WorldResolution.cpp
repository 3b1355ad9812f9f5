#include "platform/render/WorldResolution.hpp"

#include <algorithm>
#include <cmath>

namespace plat::gfx {

glm::ivec2 worldSizeFor(glm::ivec2 viewport, const WorldResolution& limits) {
  if (viewport.x <= 0 || viewport.y <= 0) return viewport;
  double scale = 1.0;
  if (limits.maxHeight > 0) scale = std::min(scale, static_cast<double>(limits.maxHeight) / viewport.y);
  const double pixels = static_cast<double>(viewport.x) * viewport.y;
  if (limits.maxPixels > 0) scale = std::min(scale, std::sqrt(static_cast<double>(limits.maxPixels) / pixels));
  if (scale >= 1.0) return viewport;
  // Rounded down, so that neither limit is passed by rounding.
  glm::ivec2 world{std::max(1, static_cast<int>(std::floor(viewport.x * scale))),
                   std::max(1, static_cast<int>(std::floor(viewport.y * scale)))};
  // A sliver held at one pixel high gives up width instead.
  if (limits.maxPixels > 0 && static_cast<std::int64_t>(world.x) * world.y > limits.maxPixels)
    world.x = static_cast<int>(std::max<std::int64_t>(1, limits.maxPixels / world.y));
  return world;
}

}  // namespace plat::gfx
