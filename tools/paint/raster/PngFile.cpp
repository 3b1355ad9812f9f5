#include "raster/PngFile.hpp"

#include <stb_image_write.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace paint {
namespace {

constexpr int kFringeWidth = 3;

struct Straight {
  std::vector<std::array<float, 4>> pixels;
  int width;
  int height;
};

Straight unpremultiply(const Canvas& canvas) {
  Straight out{{}, canvas.width(), canvas.height()};
  out.pixels.reserve(static_cast<std::size_t>(out.width * out.height));
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const Rgba& p = canvas.at(x, y);
      if (p.a <= 0.5f / 255.0f) {
        out.pixels.push_back({0, 0, 0, 0});
      } else {
        out.pixels.push_back({p.r / p.a, p.g / p.a, p.b / p.a, p.a});
      }
    }
  }
  return out;
}

// Each pass gives every clear pixel the mean colour of its coloured neighbours.
void extendEdgeColours(Straight& image) {
  std::vector<bool> coloured(image.pixels.size());
  for (std::size_t i = 0; i < image.pixels.size(); ++i) coloured[i] = image.pixels[i][3] > 0;
  for (int pass = 0; pass < kFringeWidth; ++pass) {
    std::vector<bool> next = coloured;
    std::vector<std::array<float, 4>> result = image.pixels;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * image.width + x);
        if (coloured[i]) continue;
        std::array<float, 3> sum{};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
            const std::size_t n = static_cast<std::size_t>(ny * image.width + nx);
            if (!coloured[n]) continue;
            for (int c = 0; c < 3; ++c) sum[static_cast<std::size_t>(c)] += image.pixels[n][static_cast<std::size_t>(c)];
            ++count;
          }
        }
        if (count == 0) continue;
        result[i] = {sum[0] / static_cast<float>(count), sum[1] / static_cast<float>(count), sum[2] / static_cast<float>(count), 0};
        next[i] = true;
      }
    }
    image.pixels = std::move(result);
    coloured = std::move(next);
  }
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }

}  // namespace

bool writePng(const Canvas& canvas, const std::filesystem::path& file) {
  Straight image = unpremultiply(canvas);
  extendEdgeColours(image);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(image.pixels.size() * 4);
  for (const auto& p : image.pixels) {
    for (float channel : p) bytes.push_back(toByte(channel));
  }
  stbi_write_png_compression_level = 32;
  return stbi_write_png(file.c_str(), image.width, image.height, 4, bytes.data(), image.width * 4) != 0;
}

}  // namespace paint
