#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace plat::gfx {

// How finely the 3D world is drawn. A phone's drawable has two to three times the
// pixels of a 1280x720 window, and filling them all costs two to three times as
// much on software cores; the world is drawn at most maxHeight pixels high and with
// at most maxPixels, then scaled up to the drawable, while the interface is drawn
// at the drawable's own resolution so that its text stays sharp. A drawable within
// both limits is drawn directly, exactly as without them.
struct WorldResolution {
  // Zero leaves the height free.
  int maxHeight = 720;
  // Zero leaves the count free. The default is a 1280x720 window's, drawn as it
  // always was; a 2340x1080 phone's world is drawn at 1413x652 and scaled by 1.66.
  std::int64_t maxPixels = 1280 * 720;

  // At most `height` pixels high and as many pixels as 16:9 at that height; zero
  // draws the world at full resolution.
  static WorldResolution ofHeight(int height) {
    return {height, static_cast<std::int64_t>(height) * height * 16 / 9};
  }
};

// The size the world is drawn at for a viewport of this size: the viewport itself
// when it is within the limits, else the largest size of the same shape within
// them (at least one pixel each way).
glm::ivec2 worldSizeFor(glm::ivec2 viewport, const WorldResolution& limits);

}  // namespace plat::gfx
