#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace plat {

class AssetCache;

// A picture for an image: a rectangle of a texture, with a name that game code
// looks sprites up by ("Portrait_Novák"). Plain data; the renderer loads the texture.
//
// In scene files a sprite is an asset path: a picture ("textures/water.png", the
// whole picture, named after the file) or a sprite of a sheet
// ("sprites/portraits.json#Portrait_Novák", see SpriteSheet).
struct Sprite {
  std::string name;
  std::string texturePath;        // below the assets folder
  glm::vec2 position{0.0f};       // top-left corner in texture pixels, rows counted from the top
  glm::vec2 size{0.0f};           // pixels
  glm::vec2 textureSize{0.0f};    // pixels of the whole texture

  // Texture coordinates of the corners, v counted from the texture's top row.
  glm::vec2 uvTopLeft() const { return position / textureSize; }
  glm::vec2 uvBottomRight() const { return (position + size) / textureSize; }

  static constexpr std::uintmax_t kLargestPicture = 32u << 20;
  static std::unique_ptr<Sprite> loadAsset(const std::filesystem::path& file, AssetCache& cache, std::string& error);
};

}  // namespace plat
