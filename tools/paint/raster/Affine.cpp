/*
 * Builds, combines and inverts the affine maps that carry drawing units to pixels and back.
 */
#include "raster/Affine.hpp"

#include <cmath>

namespace paint {

Affine Affine::translate(glm::vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }

Affine Affine::scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

Affine Affine::rotate(float radians) {
  const float s = std::sin(radians);
  const float co = std::cos(radians);
  return {co, s, -s, co, 0, 0};
}

Affine Affine::operator*(const Affine& n) const {
  return {a * n.a + c * n.b, b * n.a + d * n.b, a * n.c + c * n.d,
          b * n.c + d * n.d, a * n.e + c * n.f + e, b * n.e + d * n.f + f};
}

// Inverts the 2x2 part, then runs the negated offset through it. The determinant must not be zero,
// so a map with a zero scale has no inverse here.
Affine Affine::inverse() const {
  const float det = a * d - b * c;
  const float ia = d / det;
  const float ib = -b / det;
  const float ic = -c / det;
  const float id = a / det;
  return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
}

}  // namespace paint
