#pragma once

#include <glm/vec2.hpp>

namespace paint {

// A 2D affine map: x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float e = 0;
  float f = 0;

  static Affine translate(glm::vec2 by);
  static Affine scale(float sx, float sy);
  static Affine scale(float s) { return scale(s, s); }
  static Affine rotate(float radians);

  glm::vec2 apply(glm::vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // (m * n)(p) == m(n(p))
  Affine operator*(const Affine& n) const;
  Affine inverse() const;
};

}  // namespace paint
