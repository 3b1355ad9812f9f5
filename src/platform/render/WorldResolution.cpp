#include "platform/render/WorldResolution.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace plat::gfx {

namespace {

// The finest whole fraction the limits allow a viewport to be drawn at.
int finestDivisor(glm::ivec2 viewport, const WorldResolution& limits) {
  double scale = 1.0;
  if (limits.maxHeight > 0) scale = std::min(scale, static_cast<double>(limits.maxHeight) / viewport.y);
  const double pixels = static_cast<double>(viewport.x) * viewport.y;
  if (limits.maxPixels > 0) scale = std::min(scale, std::sqrt(static_cast<double>(limits.maxPixels) / pixels));
  return scale >= 1.0 ? 1 : static_cast<int>(std::ceil(1.0 / scale - 1e-9));
}

// The whole fractions a viewport's world may be drawn at, finest to coarsest, and
// where it starts.
struct Divisors {
  int finest = 1;
  int start = 1;
  int coarsest = 1;
};

Divisors divisorsFor(glm::ivec2 viewport, const WorldResolution& limits) {
  Divisors d;
  d.finest = finestDivisor(viewport, limits);
  const int leastHigh = limits.leastHeight > 0 ? viewport.y / limits.leastHeight : 0;
  d.coarsest = std::max(d.finest, leastHigh);
  d.start = d.finest == 1 ? 1 : d.coarsest;
  return d;
}

}  // namespace

WorldSteps worldStepsFor(glm::ivec2 viewport, const WorldResolution& limits) {
  if (viewport.x <= 0 || viewport.y <= 0) return {};
  const Divisors d = divisorsFor(viewport, limits);
  return {d.start - d.finest, d.coarsest - d.start};
}

glm::ivec2 worldSizeFor(glm::ivec2 viewport, const WorldResolution& limits, int steps) {
  if (viewport.x <= 0 || viewport.y <= 0) return viewport;
  const Divisors d = divisorsFor(viewport, limits);
  const int divisor = std::clamp(d.start + steps, d.finest, d.coarsest);
  if (divisor == 1) return viewport;
  glm::ivec2 world = glm::max(viewport / divisor, glm::ivec2(1));
  // A sliver held at one pixel high gives up width instead.
  if (limits.maxPixels > 0 && static_cast<std::int64_t>(world.x) * world.y > limits.maxPixels)
    world.x = static_cast<int>(std::max<std::int64_t>(1, limits.maxPixels / world.y));
  return world;
}

}  // namespace plat::gfx
