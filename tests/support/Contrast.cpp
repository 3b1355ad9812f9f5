/*
 * Finds interface texts that are hard to read by compositing the images drawn before each one and
 * comparing the text colour with the result. illegibleTexts walks the draw list, samples sprites
 * through spriteMiddle and passes the blended colours to contrastRatio. Pictures are cached per
 * call, so a texture shared by several items is loaded once.
 */
#include "support/Contrast.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "platform/render/Png.hpp"
#include "platform/ui/Sprite.hpp"

namespace testsupport {

namespace {

// Undoes the sRGB transfer curve, since the luminance weights apply to linear light.
double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(glm::vec3 c) {
  return 0.2126 * linear(c.x) + 0.7152 * linear(c.y) + 0.0722 * linear(c.z);
}

glm::vec4 spriteMiddle(const plat::Sprite& sprite, const std::filesystem::path& assets,
                       std::map<std::string, plat::gfx::Image>& pictures) {
  auto it = pictures.find(sprite.texturePath);
  // A picture that fails to load is stored as an empty image, so it is not tried again and counts
  // as white, leaving the item's own colour.
  if (it == pictures.end())
    it = pictures.emplace(sprite.texturePath, plat::gfx::loadPng(assets / sprite.texturePath).value_or(plat::gfx::Image{}))
             .first;
  const plat::gfx::Image& picture = it->second;
  if (picture.empty()) return glm::vec4(1.0f);
  const glm::vec2 middle = sprite.position + sprite.size * 0.5f;
  const glm::u8vec4 p = picture.pixel(static_cast<int>(middle.x), static_cast<int>(middle.y));
  return glm::vec4(p) / 255.0f;
}

}  // namespace

double contrastRatio(glm::vec3 a, glm::vec3 b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> illegibleTexts(const std::vector<plat::UiDrawItem>& items, const std::filesystem::path& assets,
                                        double minimum) {
  std::map<std::string, plat::gfx::Image> pictures;
  std::vector<std::string> found;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const plat::UiDrawItem& text = items[i];
    if (text.kind != plat::UiDrawItem::Kind::Text || text.text.empty() || text.colour.w <= 0.0f) continue;
    const glm::vec2 centre = (text.rect.min + text.rect.max) * 0.5f;
    // The images under the text's centre, bottom first, from the topmost opaque one.
    std::vector<glm::vec4> layers;
    // Later items are drawn on top, so going down from i meets the nearest image first and layers
    // runs from top to bottom.
    for (std::size_t j = i; j-- > 0;) {
      const plat::UiDrawItem& below = items[j];
      if (below.kind != plat::UiDrawItem::Kind::Image || !below.rect.contains(centre)) continue;
      const glm::vec4 c = below.colour * (below.sprite != nullptr ? spriteMiddle(*below.sprite, assets, pictures) : glm::vec4(1.0f));
      if (c.w < 0.05f) continue;  // a clear area that only catches fingers
      layers.push_back(c);
      if (c.w >= 0.999f) break;
    }
    if (layers.empty()) continue;  // straight over the scene
    // A panel that lets the scene through is judged over the worst of black and white.
    double ratio = 21.0;
    // White text on a half-transparent black panel scores 21 over black but 3.98 over white, where
    // the panel turns mid-grey, so 3.98 is kept.
    for (const glm::vec3 scene : {glm::vec3(0.0f), glm::vec3(1.0f)}) {
      // An opaque bottom layer hides the scene and is the starting colour itself, so blending
      // begins with the layer above it.
      glm::vec3 background = layers.back().w >= 0.999f ? glm::vec3(layers.back()) : scene;
      for (std::size_t k = layers.back().w >= 0.999f ? layers.size() - 1 : layers.size(); k-- > 0;)
        background = glm::vec3(layers[k]) * layers[k].w + background * (1.0f - layers[k].w);
      const glm::vec3 ink = glm::vec3(text.colour) * text.colour.w + background * (1.0f - text.colour.w);
      ratio = std::min(ratio, contrastRatio(ink, background));
    }
    if (ratio < minimum) found.push_back(fmt::format("\"{}\": {:.2f}", std::string(text.text), ratio));
  }
  return found;
}

}  // namespace testsupport
