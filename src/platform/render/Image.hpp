/*
 * Holds a picture as one flat byte array, four bytes to a pixel, with access by column and row.
 */
#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace plat::gfx {

// An RGBA8 picture, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  // Coordinates must lie inside the picture, since x = width would land on the next row. At width
  // 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  glm::u8vec4 pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  void setPixel(int x, int y, glm::u8vec4 c) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    rgba[i] = c.x;
    rgba[i + 1] = c.y;
    rgba[i + 2] = c.z;
    rgba[i + 3] = c.w;
  }
};

}  // namespace plat::gfx
