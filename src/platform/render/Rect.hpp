#pragma once

namespace plat::gfx {

// An axis-aligned rectangle: x, y is its first corner (the top-left one in
// screen pixels, the bottom-left one in texture coordinates).
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

}  // namespace plat::gfx
