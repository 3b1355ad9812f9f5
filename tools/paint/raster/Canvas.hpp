#pragma once

#include <vector>

#include "raster/PixelBox.hpp"
#include "raster/Rgba.hpp"

namespace paint {

// A picture being drawn: premultiplied colours, top row first.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelBox box() const { return {0, 0, width_, height_}; }

  const Rgba& at(int x, int y) const { return pixels_[index(x, y)]; }
  // Lays a premultiplied colour over the pixel, `amount` of the way.
  void blend(int x, int y, const Rgba& premultiplied, float amount);

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace paint
