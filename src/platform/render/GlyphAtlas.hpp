#pragma once

#include "platform/render/Texture.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plat::gfx {

// Glyph bitmaps packed in rows (shelves) on one single-channel texture. Texel
// (0, 0) is the first byte of the first row uploaded, so atlas positions are
// plain image coordinates. When full, the atlas doubles in both directions,
// keeping every glyph where it was, up to maxSide.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int initialSide = 512, int maxSide = 4096);

  // Copies a size.x by size.y coverage bitmap (rows `pitch` bytes apart) in and
  // returns its top-left texel; empty when even the largest atlas has no room.
  std::optional<glm::ivec2> add(glm::ivec2 size, std::span<const std::uint8_t> rows, int pitch);

  const Texture& texture() const { return texture_; }
  glm::ivec2 size() const { return {side_, side_}; }

 private:
  bool grow();

  int side_;
  int maxSide_;
  std::vector<std::uint8_t> pixels_;
  Texture texture_;
  glm::ivec2 cursor_{1, 1};
  int shelfHeight_ = 0;
};

}  // namespace plat::gfx
