/*
 * Makes a sprite from an asset path, either by copying a named one out of a sheet or by describing
 * a whole picture. Only the picture's dimensions are read here, not its pixels.
 */
#include "platform/ui/Sprite.hpp"

#include <stb_image.h>

#include "platform/assets/AssetCache.hpp"
#include "platform/assets/BoundedFile.hpp"
#include "platform/ui/SpriteSheet.hpp"

namespace plat {

namespace {
std::string relativeToAssets(const std::filesystem::path& file, const AssetCache& cache) {
  return file.lexically_relative(cache.root()).generic_string();
}
}  // namespace

std::unique_ptr<Sprite> Sprite::loadAsset(const std::filesystem::path& file, AssetCache& cache, std::string& error) {
  const std::string fileName = file.filename().string();
  // The first # splits the name: "portraits.json#Portrait_Novák" gives the sheet "portraits.json"
  // and the sprite "Portrait_Novák".
  const auto hash = fileName.find('#');
  if (hash != std::string::npos) {
    const std::filesystem::path sheetFile = file.parent_path() / fileName.substr(0, hash);
    const std::string name = fileName.substr(hash + 1);
    const SpriteSheet* sheet = cache.tryLoad<SpriteSheet>(relativeToAssets(sheetFile, cache), error);
    if (sheet == nullptr) {
      // A message from the cache is kept; this one only fills in when there is none.
      if (error.empty()) error = "the sprite sheet " + sheetFile.generic_string() + " cannot be used";
      return nullptr;
    }
    const Sprite* found = sheet->find(name);
    if (found == nullptr) {
      error = "sprite \"" + name + "\" is not in " + sheetFile.generic_string();
      return nullptr;
    }
    // A copy, so the caller's sprite does not depend on the sheet staying loaded.
    return std::make_unique<Sprite>(*found);
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  // The file's size is checked before stb_image opens it.
  error = boundedFileProblem(file, kLargestPicture);
  if (!error.empty()) return nullptr;
  if (stbi_info(file.string().c_str(), &width, &height, &channels) == 0 || width <= 0 || height <= 0) {
    error = "cannot read the picture";
    return nullptr;
  }
  auto sprite = std::make_unique<Sprite>();
  sprite->name = file.stem().string();
  sprite->texturePath = relativeToAssets(file, cache);
  // position stays at zero, so the texture coordinates run from 0 to 1 over the whole picture.
  sprite->size = sprite->textureSize = glm::vec2(static_cast<float>(width), static_cast<float>(height));
  return sprite;
}

}  // namespace plat
