/*
 * Reads a JSON sheet that names rectangles of one texture and builds a Sprite for each. The text
 * is parsed and checked whole first, so the code that builds the sprites can read fields without
 * testing them again. A failure gives a null result and a message that names the sheet.
 */
#include "platform/ui/SpriteSheet.hpp"


#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "platform/assets/AssetCache.hpp"
#include "platform/assets/BoundedFile.hpp"

namespace plat {

namespace {
bool isNumberList(const nlohmann::json& v, std::size_t n) {
  if (!v.is_array() || v.size() != n) return false;
  for (const auto& e : v)
    if (!e.is_number()) return false;
  return true;
}

// Needs elements first and first + 1 to exist and be numbers, which isNumberList has established
// for its callers.
glm::vec2 pair(const nlohmann::json& v, std::size_t first) {
  return {v[first].get<float>(), v[first + 1].get<float>()};
}

// The sheet's description, checked whole before anything is used; empty on success.
std::string problemWith(const nlohmann::json& sheet) {
  if (!sheet.is_object()) return "expected an object";
  // contains must come before the lookup: on a const object, operator[] with a missing key is
  // undefined behaviour.
  if (!sheet.contains("texture") || !sheet["texture"].is_string()) return "needs a \"texture\" path";
  if (sheet.contains("size") && (!isNumberList(sheet["size"], 2) || sheet["size"][0].get<float>() <= 0.0f ||
                                 sheet["size"][1].get<float>() <= 0.0f))
    return "\"size\" must be two positive numbers";
  if (!sheet.contains("sprites") || !sheet["sprites"].is_object()) return "needs a \"sprites\" object";
  for (const auto& [name, r] : sheet["sprites"].items()) {
    // Only width and height must be positive: [0, 0, 64, 64] passes and [0, 0, 0, 64] does not.
    if (!isNumberList(r, 4) || r[2].get<float>() <= 0.0f || r[3].get<float>() <= 0.0f)
      return "sprite \"" + name + "\" needs x, y, width and height";
  }
  return {};
}
}  // namespace

// An exact, case-sensitive match. The result points into sprites_, so it must not be used after
// the sheet is gone.
const Sprite* SpriteSheet::find(std::string_view name) const {
  for (const auto& s : sprites_)
    if (s.name == name) return &s;
  return nullptr;
}

std::unique_ptr<SpriteSheet> SpriteSheet::loadAsset(const std::filesystem::path& file, AssetCache& cache,
                                                    std::string& error) {
  const std::optional<std::string> text = readBoundedFile(file, kLargestFile, error);
  if (!text) {
    error = "sprite sheet " + file.generic_string() + ": " + error;
    return nullptr;
  }
  // The false turns exceptions off: malformed text gives a discarded value, which has to be tested
  // before problemWith looks at it.
  const nlohmann::json sheet = nlohmann::json::parse(*text, nullptr, false);
  const std::string problem = sheet.is_discarded() ? std::string("malformed JSON") : problemWith(sheet);
  if (!problem.empty()) {
    error = "sprite sheet " + file.generic_string() + ": " + problem;
    return nullptr;
  }
  const std::string texture = sheet["texture"].get<std::string>();
  glm::vec2 textureSize{0.0f};
  if (sheet.contains("size")) {
    // A size given in the sheet is used as it stands, and the picture is not opened.
    textureSize = pair(sheet["size"], 0);
  } else {
    int w = 0;
    int h = 0;
    int channels = 0;
    const std::filesystem::path picture = cache.resolve(texture);
    // The order matters: the || stops at a file that fails the size check, before stb_image opens
    // it. The dimensions are tested last, once stbi_info has filled them in.
    if (!boundedFileProblem(picture, Sprite::kLargestPicture).empty() ||
        stbi_info(picture.string().c_str(), &w, &h, &channels) == 0 || w <= 0 || h <= 0) {
      error = "sprite sheet " + file.generic_string() + ": cannot read the size of " + texture;
      return nullptr;
    }
    textureSize = glm::vec2(static_cast<float>(w), static_cast<float>(h));
  }
  std::vector<Sprite> sprites;
  // Names cannot repeat here, since the parsed object holds each key once.
  for (const auto& [name, r] : sheet["sprites"].items()) {
    Sprite s;
    s.name = name;
    s.texturePath = texture;
    s.position = pair(r, 0);
    s.size = pair(r, 2);
    // The texture's size, not the sprite's: Sprite divides by it to get texture coordinates.
    s.textureSize = textureSize;
    sprites.push_back(std::move(s));
  }
  return std::make_unique<SpriteSheet>(std::move(sprites));
}

}  // namespace plat
