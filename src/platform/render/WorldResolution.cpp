#include "platform/render/WorldResolution.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace plat::gfx {

namespace {

// The whole fraction the limits alone draw a viewport at.
int divisorWithin(glm::ivec2 viewport, const WorldResolution& limits) {
  double scale = 1.0;
  if (limits.maxHeight > 0) scale = std::min(scale, static_cast<double>(limits.maxHeight) / viewport.y);
  const double pixels = static_cast<double>(viewport.x) * viewport.y;
  if (limits.maxPixels > 0) scale = std::min(scale, std::sqrt(static_cast<double>(limits.maxPixels) / pixels));
  return scale >= 1.0 ? 1 : static_cast<int>(std::ceil(1.0 / scale - 1e-9));
}

}  // namespace

int mostCoarserSteps(glm::ivec2 viewport, const WorldResolution& limits) {
  if (viewport.x <= 0 || viewport.y <= 0 || limits.leastHeight <= 0) return 0;
  return std::max(0, viewport.y / limits.leastHeight - divisorWithin(viewport, limits));
}

glm::ivec2 worldSizeFor(glm::ivec2 viewport, const WorldResolution& limits, int coarser) {
  if (viewport.x <= 0 || viewport.y <= 0) return viewport;
  int divisor = divisorWithin(viewport, limits);
  if (coarser > 0 && limits.leastHeight > 0)
    divisor = std::max(divisor, std::min(divisor + coarser, viewport.y / limits.leastHeight));
  if (divisor == 1) return viewport;
  glm::ivec2 world = glm::max(viewport / divisor, glm::ivec2(1));
  // A sliver held at one pixel high gives up width instead.
  if (limits.maxPixels > 0 && static_cast<std::int64_t>(world.x) * world.y > limits.maxPixels)
    world.x = static_cast<int>(std::max<std::int64_t>(1, limits.maxPixels / world.y));
  return world;
}

}  // namespace plat::gfx
