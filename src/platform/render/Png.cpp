/*
 * Converts between PNG data and RGBA images, from memory or a file; loading a file reads all of
 * its bytes and passes them to the memory decoder.
 */
#include "platform/render/Png.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace plat::gfx {

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes) {
  // stb takes the length as an int, so a longer span could not be passed on.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // Only the header is read here, so the size limit applies before any pixels are decoded.
  if (stbi_info_from_memory(data, length, &w, &h, &channels) == 0) return std::nullopt;
  if (w <= 0 || h <= 0 || w > maxPngSide || h > maxPngSide) return std::nullopt;
  // Asking for four channels makes stb expand grey or RGB pictures, matching the RGBA bytes copied
  // below.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (pixels == nullptr) return std::nullopt;
  Image image(w, h);
  std::memcpy(image.rgba.data(), pixels, image.rgba.size());
  stbi_image_free(pixels);
  return image;
}

std::optional<Image> loadPng(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return decodePng(bytes);
}

bool writePng(const Image& image, const std::filesystem::path& path) {
  if (image.empty()) return false;
  return stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace plat::gfx
