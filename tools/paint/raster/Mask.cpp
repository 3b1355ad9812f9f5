/*
 * Rasterises paths into coverage masks, then softens or combines them. cover finds the path's
 * pixel box, cuts it to the limits and feeds the contours to an AreaAccumulator whose result
 * becomes the mask's values. blurred works on an enlarged copy, and intersect changes the mask in
 * place.
 */
#include "raster/Mask.hpp"

#include <cmath>
#include <limits>

#include "raster/AreaAccumulator.hpp"

namespace paint {
namespace {

PixelBox boundsOf(const Path& path) {
  float minX = std::numeric_limits<float>::max();
  float minY = minX;
  float maxX = std::numeric_limits<float>::lowest();
  float maxY = maxX;
  for (const auto& contour : path.contours()) {
    for (const auto& p : contour) {
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  }
  // With no points the limits keep their reversed starting values, and the result is an empty box.
  if (minX > maxX) return {};
  return {static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
          static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY))};
}

// One pass of a running-sum box blur along a line of `count` values `stride` apart.
void boxPass(std::vector<float>& values, std::size_t start, int count, int stride, int radius,
             std::vector<float>& scratch) {
  scratch.assign(static_cast<std::size_t>(count), 0);
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  float sum = 0;
  auto value = [&](int i) { return i < 0 || i >= count ? 0.0f : values[start + static_cast<std::size_t>(i * stride)]; };
  for (int i = -radius; i <= radius; ++i) sum += value(i);
  for (int i = 0; i < count; ++i) {
    scratch[static_cast<std::size_t>(i)] = sum * scale;
    // Slides the window on by one: the next value enters and the oldest leaves.
    sum += value(i + radius + 1) - value(i - radius);
  }
  for (int i = 0; i < count; ++i) values[start + static_cast<std::size_t>(i * stride)] = scratch[static_cast<std::size_t>(i)];
}

}  // namespace

Mask::Mask(PixelBox box)
    : box_(box), values_(static_cast<std::size_t>(std::max(0, box.width()) * std::max(0, box.height())), 0.0f) {}

Mask Mask::cover(const Path& path, const PixelBox& limits) {
  const PixelBox box = boundsOf(path).clippedTo(limits);
  if (box.empty()) return Mask(PixelBox{});
  AreaAccumulator accumulator(box.width(), box.height());
  const glm::vec2 origin(static_cast<float>(box.x0), static_cast<float>(box.y0));
  for (const auto& contour : path.contours()) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
      // The modulo joins the last point to the first, closing the contour. Subtracting the origin
      // moves the points into the accumulator's own pixels.
      accumulator.addEdge(contour[i] - origin, contour[(i + 1) % contour.size()] - origin);
    }
  }
  Mask mask(box);
  mask.values_ = accumulator.coverage();
  return mask;
}

float Mask::at(int x, int y) const {
  if (!box_.contains(x, y)) return 0;
  return values_[static_cast<std::size_t>((y - box_.y0) * box_.width() + (x - box_.x0))];
}

Mask Mask::blurred(int radius) const {
  if (radius <= 0 || box_.empty()) return *this;
  // Each of the three passes spreads values by one radius, so radius 2 needs 6 more pixels on
  // every side.
  Mask out(box_.grown(3 * radius));
  for (int y = box_.y0; y < box_.y1; ++y) {
    for (int x = box_.x0; x < box_.x1; ++x) out.cell(x, y) = at(x, y);
  }
  const int w = out.box_.width();
  const int h = out.box_.height();
  std::vector<float> scratch;
  for (int pass = 0; pass < 3; ++pass) {
    // Blurring rows and then columns gives a square box blur at a cost per pixel that doesn't grow
    // with the radius.
    for (int y = 0; y < h; ++y) boxPass(out.values_, static_cast<std::size_t>(y * w), w, 1, radius, scratch);
    for (int x = 0; x < w; ++x) boxPass(out.values_, static_cast<std::size_t>(x), h, w, radius, scratch);
  }
  return out;
}

void Mask::intersect(const Mask& other) {
  for (int y = box_.y0; y < box_.y1; ++y) {
    // The box keeps its size; pixels outside the other mask's box are multiplied by zero.
    for (int x = box_.x0; x < box_.x1; ++x) cell(x, y) *= other.at(x, y);
  }
}

}  // namespace paint
