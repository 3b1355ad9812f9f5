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
  // Zero leaves the count free. The default is a 19.5:9 phone's shape at 720
  // pixels high: a 1280x720 window is drawn as it always was, a 2340x1080 phone's
  // world at 1170x540, doubled.
  std::int64_t maxPixels = 1560 * 720;
  // Whether the window's loop may have the world drawn coarser still while frames
  // come too slowly (DynamicWorldScale), in whole steps of the fraction, but never
  // below leastHeight pixels high (nor coarser than the limits alone would draw a
  // viewport under that height); zero allows no coarser steps.
  bool adaptive = false;
  int leastHeight = 360;

  // At most `height` pixels high and as many pixels as a 19.5:9 drawable of that
  // height; zero draws the world at full resolution.
  static WorldResolution ofHeight(int height) {
    return {height, static_cast<std::int64_t>(height) * height * 13 / 6};
  }
};

// The size the world is drawn at for a viewport of this size: the viewport itself
// when it is within the limits, else the largest whole fraction of it (a half, a
// third, ...) within them, at least one pixel each way. A whole fraction, since on
// software cores stretching the world costs about as much as the pixels it saves
// until it halves each side; and every drawn pixel then covers the same number of
// the drawable's. `coarser` steps further down the fractions (a half becomes a third),
// as far as limits.leastHeight allows.
glm::ivec2 worldSizeFor(glm::ivec2 viewport, const WorldResolution& limits, int coarser = 0);
// The most coarser steps that still change the world's size for this viewport.
int mostCoarserSteps(glm::ivec2 viewport, const WorldResolution& limits);

}  // namespace plat::gfx
