#include "platform/render/TextLayout.hpp"

#include "platform/text/Utf8.hpp"

#include <algorithm>
#include <cmath>

namespace plat::gfx {

namespace {

// Glyphs are rasterised at a whole pixel size and their quads scaled the rest
// of the way, so sizes between whole pixels cost no new glyphs.
struct SizeChoice {
  int raster;
  float scale;
};

// A scale of 0 (no size, or not a number) draws and measures nothing.
SizeChoice chooseSize(float size) {
  if (!(size > 0.0f) || !std::isfinite(size)) return {1, 0.0f};
  const int raster = static_cast<int>(std::lround(std::clamp(size, 1.0f, static_cast<float>(Font::maxPixelSize))));
  return {raster, size / static_cast<float>(raster)};
}

bool drawsNothing(char32_t c) { return c < 0x20 || c == 0x7F; }

// Calls each(code point) for every code point of one line of UTF-8.
template <typename Each>
void forEachCodepoint(std::string_view line, Each&& each) {
  std::size_t position = 0;
  while (position < line.size()) each(utf8::nextCodepoint(line, position));
}

float lineWidth(Font& font, std::string_view line, SizeChoice size) {
  float pen = 0.0f;
  const Font::Glyph* previous = nullptr;
  forEachCodepoint(line, [&](char32_t c) {
    if (drawsNothing(c)) return;
    const Font::Glyph& glyph = font.glyph(c, size.raster);
    if (previous != nullptr) pen += font.kerning(*previous, glyph, size.raster);
    pen += glyph.advance;
    previous = &glyph;
  });
  return pen * size.scale;
}

// A '\n' byte is never part of a longer UTF-8 sequence, so lines split on bytes.
template <typename EachLine>
void forEachLine(std::string_view text, EachLine&& each) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    each(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

}  // namespace

void layoutText(Font& font, const TextLabel& label, std::vector<GlyphQuad>& out) {
  const SizeChoice size = chooseSize(label.size);
  if (size.scale <= 0.0f) return;
  const Font::Metrics metrics = font.metrics(size.raster);
  float baseline = label.position.y + metrics.ascender * size.scale;
  forEachLine(label.text, [&](std::string_view line) {
    const float width = lineWidth(font, line, size);
    float pen = label.position.x;
    if (label.align == TextAlign::Centre) pen -= width * 0.5f;
    if (label.align == TextAlign::Right) pen -= width;
    const Font::Glyph* previous = nullptr;
    forEachCodepoint(line, [&](char32_t c) {
      if (drawsNothing(c)) return;
      const Font::Glyph& glyph = font.glyph(c, size.raster);
      if (previous != nullptr) pen += font.kerning(*previous, glyph, size.raster) * size.scale;
      if (glyph.atlas.width > 0.0f) {
        // Whole-pixel corners keep glyphs drawn at their raster size sharp.
        out.push_back({{std::round(pen + glyph.bearing.x * size.scale), std::round(baseline + glyph.bearing.y * size.scale),
                        glyph.atlas.width * size.scale, glyph.atlas.height * size.scale},
                       glyph.atlas});
      }
      pen += glyph.advance * size.scale;
      previous = &glyph;
    });
    baseline += metrics.lineHeight * size.scale;
  });
}

float measureText(Font& font, std::string_view text, float size) {
  const SizeChoice choice = chooseSize(size);
  if (choice.scale <= 0.0f) return 0.0f;
  float widest = 0.0f;
  forEachLine(text, [&](std::string_view line) { widest = std::max(widest, lineWidth(font, line, choice)); });
  return widest;
}

float lineHeight(Font& font, float size) {
  const SizeChoice choice = chooseSize(size);
  return font.metrics(choice.raster).lineHeight * choice.scale;
}

}  // namespace plat::gfx
