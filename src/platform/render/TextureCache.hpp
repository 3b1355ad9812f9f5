#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/render/Texture.hpp"

namespace plat {

// Pictures below the assets folder as GL textures, each loaded once on first use and
// mipmapped: repeating and blending mip levels for what tiles (water, scenery, tiled
// images), clamped at the edges for the interface's pictures, which would otherwise
// show a hairline of their opposite edge, and read from the nearest mip level, as
// each is drawn at one scale. Needs a current GL context. A missing or broken
// picture is logged once and then draws as no texture.
class TextureCache {
 public:
  explicit TextureCache(std::filesystem::path assetsFolder) : root_(std::move(assetsFolder)) {}

  // Null for an empty path or a picture that cannot be used.
  const gfx::Texture* find(const std::string& path, gfx::TextureWrap wrap = gfx::TextureWrap::Repeat);

 private:
  using Loaded = std::map<std::string, std::optional<gfx::Texture>, std::less<>>;

  std::filesystem::path root_;
  Loaded repeating_;
  Loaded clamped_;
};

}  // namespace plat
