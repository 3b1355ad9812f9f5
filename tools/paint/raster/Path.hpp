#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "raster/Affine.hpp"
#include "raster/Curves.hpp"

namespace paint {

// Closed contours of straight edges, filled by the non-zero rule. Every shape made
// here winds the same way, so contours added together make a union; `subtract`
// adds a contour wound the other way, which cuts a hole.
class Path {
 public:
  static Path polygon(const Points& corners);
  static Path smooth(const Points& through);
  static Path rect(glm::vec2 min, glm::vec2 max);
  static Path roundedRect(glm::vec2 min, glm::vec2 max, float radius);
  static Path circle(glm::vec2 centre, float radius);
  static Path ellipse(glm::vec2 centre, glm::vec2 radii, float rotation = 0);
  static Path ring(glm::vec2 centre, float outer, float inner);

  // Building a contour edge by edge; `close` ends it.
  Path& moveTo(glm::vec2 p);
  Path& lineTo(glm::vec2 p);
  Path& quadTo(glm::vec2 control, glm::vec2 to);
  Path& cubicTo(glm::vec2 c1, glm::vec2 c2, glm::vec2 to);
  Path& close();

  Path& add(const Path& other);
  Path& subtract(const Path& other);
  Path transformed(const Affine& map) const;

  const std::vector<Points>& contours() const { return contours_; }

 private:
  void addContour(Points points, bool hole);

  std::vector<Points> contours_;
  Points open_;
};

}  // namespace paint
