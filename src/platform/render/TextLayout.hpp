#pragma once

#include "platform/render/Font.hpp"
#include "platform/render/Rect.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string_view>
#include <vector>

namespace plat::gfx {

enum class TextAlign { Left, Centre, Right };

// A text label on screen. position is the anchor in pixels: its x is the left
// edge, the centre or the right edge of every line by align, its y the top of
// the first line. Lines break at '\n'.
struct TextLabel {
  std::string_view text;
  glm::vec2 position{0.0f};
  float size = 24.0f;  // pixels per em
  TextAlign align = TextAlign::Left;
  glm::vec4 colour{1.0f};
};

// One glyph's quad: where on screen, and which atlas texels (from the top-left).
struct GlyphQuad {
  Rect screen;
  Rect atlas;
};

// Appends the quads of a label's visible glyphs to out.
void layoutText(Font& font, const TextLabel& label, std::vector<GlyphQuad>& out);

// The width in pixels of the widest line of text at size, with kerning.
float measureText(Font& font, std::string_view text, float size);

// The height in pixels of one line at size (lines are this far apart).
float lineHeight(Font& font, float size);

}  // namespace plat::gfx
