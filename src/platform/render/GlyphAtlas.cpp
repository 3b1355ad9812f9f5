/*
 * Packs glyph bitmaps left to right along shelves, starts a new shelf below when a glyph would
 * cross the right edge, and doubles the square when the glyph still has no room. pixels_ mirrors
 * the texture, so grow() can upload a larger one without the original bitmaps. cursor_ is the next
 * free texel and shelfHeight_ the tallest glyph on the open shelf. Texel positions survive growth,
 * but coordinates divided by size() must be worked out again.
 */
#include "platform/render/GlyphAtlas.hpp"

#include <algorithm>
#include <cstring>

namespace plat::gfx {

namespace {
// Empty texels between glyphs, so that linear filtering never bleeds one into the next.
constexpr int padding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(int initialSide, int maxSide)
    : side_(initialSide),
      maxSide_(std::max(initialSide, maxSide)),
      pixels_(static_cast<std::size_t>(initialSide) * static_cast<std::size_t>(initialSide), 0),
      texture_(Texture::create(Texture::Format::R8, {initialSide, initialSide}, pixels_,
                               {TextureFilter::Linear, TextureWrap::Clamp})) {}

std::optional<glm::ivec2> GlyphAtlas::add(glm::ivec2 size, std::span<const std::uint8_t> rows, int pitch) {
  if (size.x <= 0 || size.y <= 0) return glm::ivec2{0, 0};
  // The last row need not be padded out to the pitch: a 3 by 2 glyph with pitch 4 needs 4 + 3 = 7
  // bytes.
  if (pitch < size.x || rows.size() < static_cast<std::size_t>(pitch) * static_cast<std::size_t>(size.y - 1) +
                                          static_cast<std::size_t>(size.x)) {
    return std::nullopt;
  }
  for (;;) {
    // With side 512 and the cursor at x = 500, a glyph 12 wide needs 513 texels and moves to x = 1
    // of the next shelf.
    if (cursor_.x + size.x + padding > side_) {
      cursor_ = {padding, cursor_.y + shelfHeight_ + padding};
      shelfHeight_ = 0;
    }
    if (size.x + 2 * padding <= side_ && cursor_.y + size.y + padding <= side_) break;
    if (!grow()) return std::nullopt;
  }
  const glm::ivec2 where = cursor_;
  std::vector<std::uint8_t> packed(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* from = rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
    // The texture update gets tightly packed rows, while the copy in pixels_ steps by the atlas
    // side.
    std::memcpy(packed.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x), from,
                static_cast<std::size_t>(size.x));
    std::memcpy(pixels_.data() + static_cast<std::size_t>(where.y + y) * static_cast<std::size_t>(side_) +
                    static_cast<std::size_t>(where.x),
                from, static_cast<std::size_t>(size.x));
  }
  texture_.update(where, size, packed);
  cursor_.x += size.x + padding;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return where;
}

bool GlyphAtlas::grow() {
  if (side_ * 2 > maxSide_) return false;
  const int side = side_ * 2;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
  // Rows go one at a time because the stride changes: going from 512 to 1024, texel (3, 2) moves
  // from byte 1027 to 2051.
  for (int y = 0; y < side_; ++y) {
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(side),
                pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(side_),
                static_cast<std::size_t>(side_));
  }
  pixels_ = std::move(pixels);
  side_ = side;
  texture_.resize({side_, side_}, pixels_);
  return true;
}

}  // namespace plat::gfx
