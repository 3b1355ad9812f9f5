#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Sprite.hpp"

namespace plat {

class AssetCache;

// Several sprites cut from one texture, described by a JSON file:
//
//   {"texture": "textures/portraits.png", "size": [1024, 512],
//    "sprites": {"Portrait_Novák": [0, 0, 128, 128], "Portrait_Jones": [128, 0, 128, 128]}}
//
// Rectangles are x, y, width, height in pixels from the texture's top-left corner.
// "size" may be left out when the texture file exists: it is then read from it.
class SpriteSheet {
 public:
  explicit SpriteSheet(std::vector<Sprite> sprites) : sprites_(std::move(sprites)) {}

  const Sprite* find(std::string_view name) const;

  static constexpr std::uintmax_t kLargestFile = 1u << 20;
  static std::unique_ptr<SpriteSheet> loadAsset(const std::filesystem::path& file, AssetCache& cache, std::string& error);

 private:
  std::vector<Sprite> sprites_;
};

}  // namespace plat
