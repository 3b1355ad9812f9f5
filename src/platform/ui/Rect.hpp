#pragma once

#include <glm/vec2.hpp>

namespace plat {

// An axis-aligned rectangle; for the interface, in pixels of the drawable with the
// origin bottom-left and y up, like touch positions.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 size() const { return max - min; }
  // Edges count as inside, so that a finger on the border of two buttons picks one.
  bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace plat
