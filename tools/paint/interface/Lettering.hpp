#pragma once

#include <vector>

#include "raster/Painter.hpp"
#include "raster/Path.hpp"

namespace paint {

// Capital letters as centre lines for a round pen, in a cell 150 units high.
struct Letter {
  std::vector<Points> strokes;
  float width;
};

constexpr float kLetterHeight = 150;

// The letters the titles need: A, C, E, F, H, I, N, R, S, T; anything else is a blank.
Letter letter(char c);

// A word in the title's lettering, slanted for speed: golden strokes with a navy
// outline and a soft shadow, centred on `at`, kLetterHeight * scale tall.
void drawTitleWord(Painter& p, const char* text, glm::vec2 at, float scale);

}  // namespace paint
