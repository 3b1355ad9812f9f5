#pragma once

#include <vector>

#include "raster/Path.hpp"
#include "raster/PixelBox.hpp"

namespace paint {

// How much of each pixel of a box a shape covers, 0 to 1.
class Mask {
 public:
  explicit Mask(PixelBox box);

  // Exact area coverage of a path given in pixel units, inside `limits`.
  static Mask cover(const Path& path, const PixelBox& limits);

  const PixelBox& box() const { return box_; }
  // Zero outside the box.
  float at(int x, int y) const;
  // Three box blurs of the given radius, which come close to a Gaussian; the box grows.
  Mask blurred(int radius) const;
  // Multiplies by another mask, zero where that one has no box.
  void intersect(const Mask& other);

 private:
  float& cell(int x, int y) { return values_[static_cast<std::size_t>((y - box_.y0) * box_.width() + (x - box_.x0))]; }

  PixelBox box_;
  std::vector<float> values_;
};

}  // namespace paint
