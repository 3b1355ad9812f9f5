/*
 * Stores the picture's pixels, clear at first, and composites colours over them.
 */
#include "raster/Canvas.hpp"

namespace paint {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), colours::clear) {}

void Canvas::blend(int x, int y, const Rgba& src, float amount) {
  Rgba& dst = pixels_[index(x, y)];
  // Source alpha 0.5 at amount 0.5 keeps 0.75 of the old pixel.
  const float keep = 1 - src.a * amount;
  dst = {src.r * amount + dst.r * keep, src.g * amount + dst.g * keep, src.b * amount + dst.b * keep,
         src.a * amount + dst.a * keep};
}

}  // namespace paint
