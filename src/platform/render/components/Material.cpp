/*
 * Builds a material from a JSON file and answers for its named properties. Loading fails when the
 * file cannot be read or does not hold a JSON object; beyond that, a key that is missing or of the
 * wrong type leaves its default in place, so a partial file still gives a material.
 */
#include "platform/render/components/Material.hpp"


#include <nlohmann/json.hpp>

#include "platform/assets/BoundedFile.hpp"

namespace plat {

namespace {
// Takes both numbers or neither: [0.5, "x"] gives the whole fallback, not half of it.
glm::vec2 vec2Of(const nlohmann::json& v, glm::vec2 fallback) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return fallback;
  return {v[0].get<float>(), v[1].get<float>()};
}
}  // namespace

std::unique_ptr<Material> Material::loadAsset(const std::filesystem::path& file, AssetCache&, std::string& error) {
  const std::optional<std::string> text = readBoundedFile(file, kLargestFile, error);
  if (!text) return nullptr;
  // The false turns parse exceptions off: bad syntax yields a discarded value, which is_object()
  // then rejects together with arrays and plain values.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  auto m = std::make_unique<Material>();
  m->name = file.stem().string();
  // An array of any length but 4 is ignored; in one of 4, a component that is no number becomes 1.
  if (j.contains("color") && j["color"].is_array() && j["color"].size() == 4)
    for (int i = 0; i < 4; ++i) m->color[i] = j["color"][static_cast<std::size_t>(i)].is_number() ? j["color"][static_cast<std::size_t>(i)].get<float>() : 1.0f;
  if (j.contains("mainTexture") && j["mainTexture"].is_string()) m->mainTexture = j["mainTexture"].get<std::string>();
  if (j.contains("offset")) m->offset_ = vec2Of(j["offset"], m->offset_);
  if (j.contains("scale")) m->scale_ = vec2Of(j["scale"], m->scale_);
  if (j.contains("emission") && j["emission"].is_number()) m->emission = j["emission"].get<float>();
  if (j.contains("transparent") && j["transparent"].is_boolean()) m->transparent = j["transparent"].get<bool>();
  if (j.contains("doubleSided") && j["doubleSided"].is_boolean()) m->doubleSided = j["doubleSided"].get<bool>();
  if (j.contains("floats") && j["floats"].is_object())
    for (auto it = j["floats"].begin(); it != j["floats"].end(); ++it)
      if (it.value().is_number()) m->setFloat(it.key(), it.value().get<float>());
  return m;
}

// A property never set reads as 0, except brightness, which reads as 1 so that it leaves a
// multiplied colour unchanged.
float Material::getFloat(std::string_view property) const {
  for (const auto& [k, v] : floats_)
    if (k == property) return v;
  return property == kBrightness ? 1.0f : 0.0f;
}

// Overwrites an existing entry, so each name is stored once and the first match in getFloat() is
// the only one.
void Material::setFloat(std::string_view property, float value) {
  for (auto& [k, v] : floats_)
    if (k == property) {
      v = value;
      return;
    }
  floats_.emplace_back(std::string(property), value);
}

glm::vec2 Material::textureOffset(std::string_view property) const {
  return property == kMainTex ? offset_ : glm::vec2(0.0f);
}

void Material::setTextureOffset(std::string_view property, glm::vec2 offset) {
  if (property == kMainTex) setMainTextureOffset(offset);
}

}  // namespace plat
