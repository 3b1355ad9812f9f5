#pragma once

#include "platform/render/Image.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace plat::gfx {

// PNG files through stb. Decoding is bounded: pictures larger than
// maxPngSide on a side are refused rather than allocated.
inline constexpr int maxPngSide = 8192;

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes);
std::optional<Image> loadPng(const std::filesystem::path& path);
bool writePng(const Image& image, const std::filesystem::path& path);

}  // namespace plat::gfx
