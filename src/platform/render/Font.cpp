/*
 * Opens a scalable font face through FreeType and serves its glyphs, kerning and line metrics in
 * pixels. Glyphs and metrics are looked up by pixel size first and worked out only on a miss, when
 * the shared face is switched to that size. New glyph bitmaps go into the atlas, and the cached
 * record keeps where they landed.
 */
#include "platform/render/Font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace plat::gfx {

namespace {

FT_Face asFace(const std::unique_ptr<void, Font::FaceDeleter>& face) { return static_cast<FT_Face>(face.get()); }

int clampSize(int pixelSize) { return std::clamp(pixelSize, 1, Font::maxPixelSize); }

// Pixel size in the upper 32 bits, code point in the lower: size 16 and U+0041 give 0x1000000041,
// so no two pairs share a key.
std::uint64_t glyphKey(char32_t codepoint, int pixelSize) {
  return (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint64_t>(codepoint);
}

}  // namespace

void Font::FaceDeleter::operator()(void* face) const { FT_Done_Face(static_cast<FT_Face>(face)); }
void Font::LibraryDeleter::operator()(void* library) const { FT_Done_FreeType(static_cast<FT_Library>(library)); }

std::optional<Font> Font::open(const std::filesystem::path& file, std::string& error) {
  FT_Library rawLibrary = nullptr;
  if (FT_Init_FreeType(&rawLibrary) != 0) {
    error = "FreeType could not start";
    return std::nullopt;
  }
  // Owned from here on, so the early returns below release the library.
  std::unique_ptr<void, LibraryDeleter> library(rawLibrary);
  FT_Face rawFace = nullptr;
  if (FT_New_Face(rawLibrary, file.string().c_str(), 0, &rawFace) != 0) {
    error = fmt::format("cannot open font '{}'", file.string());
    return std::nullopt;
  }
  std::unique_ptr<void, FaceDeleter> face(rawFace);
  if (!FT_IS_SCALABLE(rawFace)) {
    error = fmt::format("font '{}' is not scalable", file.string());
    return std::nullopt;
  }
  return Font(std::move(library), std::move(face));
}

// The face is declared after the library and so destroyed before it, as FreeType needs: closing a
// library also discards its faces.
Font::Font(std::unique_ptr<void, LibraryDeleter> library, std::unique_ptr<void, FaceDeleter> face)
    : library_(std::move(library)), face_(std::move(face)) {}

// Expects a clamped size. currentSize_ starts at 0, which no clamped size equals, so the first
// call always reaches FreeType.
void Font::useSize(int pixelSize) {
  if (pixelSize == currentSize_) return;
  FT_Set_Pixel_Sizes(asFace(face_), 0, static_cast<FT_UInt>(pixelSize));
  currentSize_ = pixelSize;
}

const Font::Glyph& Font::glyph(char32_t codepoint, int pixelSize) {
  pixelSize = clampSize(pixelSize);
  const auto key = glyphKey(codepoint, pixelSize);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  FT_Face face = asFace(face_);
  useSize(pixelSize);
  Glyph glyph;
  glyph.index = FT_Get_Char_Index(face, static_cast<FT_ULong>(codepoint));
  // A glyph that fails to load is still cached, blank and with no advance, and is not tried again.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER) == 0) {
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // FreeType gives advances in 64ths of a pixel: 640 is 10 pixels. Its bitmap_top counts upwards
    // from the baseline, hence the sign change below.
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.bearing = {static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top)};
    const glm::ivec2 size{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    // Blank glyphs such as the space have no bitmap and keep only their advance. A positive pitch
    // means rows are stored top first.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && size.x > 0 && size.y > 0 && bitmap.pitch > 0) {
      const std::span<const std::uint8_t> rows(bitmap.buffer, static_cast<std::size_t>(bitmap.pitch) * bitmap.rows);
      // A full atlas leaves the glyph blank but still spaced, never a crash.
      if (const auto where = atlas_.add(size, rows, bitmap.pitch)) {
        glyph.atlas = {static_cast<float>(where->x), static_cast<float>(where->y), static_cast<float>(size.x),
                       static_cast<float>(size.y)};
      }
    }
  }
  return glyphs_.emplace(key, glyph).first->second;
}

// Works from unscaled font units, so the result doesn't depend on the size the face was last set
// to: -128 units at 32 pixels with 2048 units per em give -2 pixels.
float Font::kerning(const Glyph& left, const Glyph& right, int pixelSize) const {
  FT_Face face = asFace(face_);
  if (!FT_HAS_KERNING(face) || left.index == 0 || right.index == 0) return 0.0f;
  FT_Vector delta{0, 0};
  if (FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &delta) != 0) return 0.0f;
  return static_cast<float>(delta.x) * static_cast<float>(clampSize(pixelSize)) / static_cast<float>(face->units_per_EM);
}

Font::Metrics Font::metrics(int pixelSize) {
  pixelSize = clampSize(pixelSize);
  if (const auto found = metrics_.find(pixelSize); found != metrics_.end()) return found->second;
  useSize(pixelSize);
  const FT_Size_Metrics& m = asFace(face_)->size->metrics;
  // FreeType's descender is negative below the baseline; the sign is turned to make it a positive
  // distance.
  const Metrics result{static_cast<float>(m.ascender) / 64.0f, -static_cast<float>(m.descender) / 64.0f,
                       static_cast<float>(m.height) / 64.0f};
  metrics_.emplace(pixelSize, result);
  return result;
}

bool Font::hasKerning() const { return FT_HAS_KERNING(asFace(face_)); }

}  // namespace plat::gfx
