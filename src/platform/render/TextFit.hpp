#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat::gfx {

class Font;

// A one-line text made to fit a width: the size it is drawn at, the text drawn (the
// original, a cut one ending in an ellipsis, or for a text entry the part around
// its caret with an ellipsis where letters are left out) and the caret in it.
struct FittedText {
  std::string text;
  float size = 0.0f;
  std::int32_t caret = -1;
};

// Shrinks text from size down to minSize until it fits width pixels; past that, cuts
// whole letters off its end (or, with a caret, around the caret) and marks the cut
// with "…". A text that fits is kept as it is.
void fitText(Font& font, std::string_view text, float size, float minSize, float width, std::int32_t caret,
             FittedText& out);

}  // namespace plat::gfx
