#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace plat::gfx {

// How finely the 3D world is drawn. A phone's drawable has two to three times the
// pixels of a 1280x720 window, and filling them all costs two to three times as
// much on software cores. A drawable within maxHeight and maxPixels is drawn
// directly, exactly as without limits. A larger one has the world drawn into a
// whole fraction of it (a half, a third, ...) and scaled up, while the interface is
// drawn at the drawable's own resolution so that its text stays sharp.
//
// Stretching the world over the drawable costs its pixels on top of the world's:
// on two software cores a 2340x1080 race frame takes about as long with the world
// at a half (17–20 ms) as at full resolution (21–24 ms), and 13 ms at a third. So
// a scaled world starts at the coarsest whole fraction that is still leastHeight
// pixels high, and only a loop that sees room to spare draws it finer, up to the
// fraction the limits themselves allow.
struct WorldResolution {
  // Zero leaves the height free.
  int maxHeight = 720;
  // Zero leaves the count free. The default is a 19.5:9 phone's shape at 720
  // pixels high: a 1280x720 window is drawn as it always was.
  std::int64_t maxPixels = 1560 * 720;
  // Whether the window's loop may step the world finer or coarser by whole
  // fractions with its frame times (DynamicWorldScale), within worldStepsFor.
  bool adaptive = false;
  // The least height a scaled world is drawn at (unless the limits or the viewport
  // ask for less), and where a scaled world starts; zero scales only as far as the
  // limits ask, with no steps either way.
  int leastHeight = 360;

  // At most `height` pixels high and as many pixels as a 19.5:9 drawable of that
  // height; zero draws the world at full resolution.
  static WorldResolution ofHeight(int height) {
    return {height, static_cast<std::int64_t>(height) * height * 13 / 6};
  }
};

// How many whole steps finer and coarser than where it starts the world can be
// drawn for a viewport, each step changing its size.
struct WorldSteps {
  int finer = 0;
  int coarser = 0;
};

// The size the world is drawn at for a viewport of this size, `steps` whole
// fractions coarser (or, negative, finer) than where it starts: the viewport itself
// when it is within the limits, else the coarsest whole fraction of it still
// limits.leastHeight high and at least as coarse as the limits ask; never finer than
// the limits allow nor coarser than leastHeight (unless the limits ask for it), and
// at least one pixel each way.
glm::ivec2 worldSizeFor(glm::ivec2 viewport, const WorldResolution& limits, int steps = 0);
WorldSteps worldStepsFor(glm::ivec2 viewport, const WorldResolution& limits);

}  // namespace plat::gfx
