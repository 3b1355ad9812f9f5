/*
 * Integer bounds for areas of pixels, where x1 and y1 lie one past the last pixel and a default
 * box is empty.
 */
#pragma once

#include <algorithm>

namespace paint {

// A half-open rectangle of whole pixels.
struct PixelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
  PixelBox grown(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
  // Boxes that do not meet give crossed edges, which empty() reports; width() or height() may then
  // be negative.
  PixelBox clippedTo(const PixelBox& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
  }
};

}  // namespace paint
