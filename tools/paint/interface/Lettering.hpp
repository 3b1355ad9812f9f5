#pragma once

#include <vector>

#include "raster/Path.hpp"

namespace paint {

// Capital letters as centre lines for a round pen, in a cell 150 units high.
struct Letter {
  std::vector<Points> strokes;
  float width;
};

constexpr float kLetterHeight = 150;

// The letters the title needs: A, C, E, I, R; anything else is a blank.
Letter letter(char c);

}  // namespace paint
