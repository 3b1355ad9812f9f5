#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace plat {

class AssetCache;

// How a surface looks: a colour, a main texture ("_MainTex") with offset and
// scale, and named float properties ("_Brightness"). A material file is shared by
// every renderer that names it; a renderer that changes its own look gets a copy.
//
// File (assets/materials/NAME.json):
//   {"color": [r,g,b,a], "mainTexture": "textures/stripes.png", "offset": [u,v],
//    "scale": [u,v], "floats": {"_Brightness": 0.7}, "emission": 0.0,
//    "transparent": false, "doubleSided": false}
class Material {
 public:
  static constexpr std::string_view kMainTex = "_MainTex";
  static constexpr std::string_view kBrightness = "_Brightness";

  std::string name;
  glm::vec4 color{1.0f};
  std::string mainTexture;  // path below the assets folder; empty: plain colour
  float emission = 0.0f;
  bool transparent = false;
  bool doubleSided = false;

  // A material file is a small JSON object; larger files are refused before they are read.
  static constexpr std::uintmax_t kLargestFile = 1u << 20;
  static std::unique_ptr<Material> loadAsset(const std::filesystem::path& file, AssetCache& cache, std::string& error);

  float getFloat(std::string_view property) const;
  void setFloat(std::string_view property, float value);
  // The offset and scale of a texture property (only "_MainTex" exists).
  glm::vec2 textureOffset(std::string_view property) const;
  void setTextureOffset(std::string_view property, glm::vec2 offset);
  // The main texture's offset without naming it, for a script that scrolls it every frame.
  void setMainTextureOffset(glm::vec2 offset) { offset_ = offset; }
  glm::vec2 textureScale() const { return scale_; }

 private:
  std::vector<std::pair<std::string, float>> floats_;
  glm::vec2 offset_{0.0f};
  glm::vec2 scale_{1.0f};
};

}  // namespace plat
