#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "raster/Rgba.hpp"

namespace paint {

struct ColourStop {
  float at;
  Rgba colour;
};

// What fills a shape: one colour, or a gradient given in the same units as the shape.
class Paint {
 public:
  Paint(Rgba colour);  // NOLINT: a colour is the plainest paint
  static Paint linear(glm::vec2 from, glm::vec2 to, std::vector<ColourStop> stops);
  static Paint radial(glm::vec2 centre, glm::vec2 radii, std::vector<ColourStop> stops);
  // Top to bottom between two heights, the commonest gradient here.
  static Paint vertical(float top, Rgba topColour, float bottom, Rgba bottomColour);

  Rgba premultipliedAt(glm::vec2 p) const;

 private:
  enum class Kind { Solid, Linear, Radial };
  Paint(Kind kind, glm::vec2 a, glm::vec2 b, std::vector<ColourStop> stops);
  Rgba along(float t) const;

  Kind kind_;
  glm::vec2 a_{};
  glm::vec2 b_{};
  std::vector<ColourStop> stops_;
};

}  // namespace paint
