/*
 * Turns shapes and pen moves into closed contours whose direction tells filled area from hole. The
 * shape makers end in polygon(), while moveTo() to close() gather points in open_ first; both
 * routes hand the finished loop to addContour(), which sets its direction. add() can copy contours
 * as they stand, because they were wound when they entered the other path.
 */
#include "raster/Path.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace paint {
namespace {

// Shoelace sum, with the modulo joining the last point to the first: the corners (0,0), (1,0),
// (1,1), (0,1) give 1, and the same corners in reverse give -1.
float signedArea(const Points& points) {
  float sum = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 p = points[i];
    const glm::vec2 q = points[(i + 1) % points.size()];
    sum += p.x * q.y - q.x * p.y;
  }
  return sum * 0.5f;
}

template <typename List>
void append(List& to, const List& more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

Path Path::polygon(const Points& corners) {
  Path path;
  path.addContour(corners, false);
  return path;
}

Path Path::smooth(const Points& through) { return polygon(curves::smoothLoop(through)); }

Path Path::rect(glm::vec2 min, glm::vec2 max) {
  return polygon({min, {max.x, min.y}, max, {min.x, max.y}});
}

Path Path::roundedRect(glm::vec2 min, glm::vec2 max, float radius) {
  // Capped at half of either side so that neighbouring arcs cannot overlap: a 10 by 4 box with
  // radius 5 gets r = 2.
  const float r = std::min({radius, (max.x - min.x) / 2, (max.y - min.y) / 2});
  constexpr float quarter = std::numbers::pi_v<float> / 2;
  Points points;
  append(points, curves::arc({max.x - r, min.y + r}, {r, r}, -quarter, quarter));
  append(points, curves::arc({max.x - r, max.y - r}, {r, r}, 0, quarter));
  append(points, curves::arc({min.x + r, max.y - r}, {r, r}, quarter, quarter));
  append(points, curves::arc({min.x + r, min.y + r}, {r, r}, 2 * quarter, quarter));
  return polygon(points);
}

Path Path::circle(glm::vec2 centre, float radius) { return ellipse(centre, {radius, radius}); }

Path Path::ellipse(glm::vec2 centre, glm::vec2 radii, float rotation) {
  Points points = curves::arc({0, 0}, radii, 0, 2 * std::numbers::pi_v<float>);
  points.pop_back();
  const Affine map = Affine::translate(centre) * Affine::rotate(rotation);
  for (auto& p : points) p = map.apply(p);
  return polygon(points);
}

Path Path::ring(glm::vec2 centre, float outer, float inner) {
  Path path = circle(centre, outer);
  path.subtract(circle(centre, inner));
  return path;
}

Path& Path::moveTo(glm::vec2 p) {
  open_ = {p};
  return *this;
}

Path& Path::lineTo(glm::vec2 p) {
  open_.push_back(p);
  return *this;
}

Path& Path::quadTo(glm::vec2 control, glm::vec2 to) {
  // The curve starts from the last open point, so a moveTo() must come before it.
  append(open_, curves::quad(open_.back(), control, to));
  return *this;
}

Path& Path::cubicTo(glm::vec2 c1, glm::vec2 c2, glm::vec2 to) {
  append(open_, curves::cubic(open_.back(), c1, c2, to));
  return *this;
}

Path& Path::close() {
  addContour(std::move(open_), false);
  open_.clear();
  return *this;
}

Path& Path::add(const Path& other) {
  append(contours_, other.contours_);
  return *this;
}

Path& Path::subtract(const Path& other) {
  for (const auto& contour : other.contours_) addContour(contour, true);
  return *this;
}

Path Path::transformed(const Affine& map) const {
  Path out = *this;
  const bool mirrored = map.a * map.d - map.b * map.c < 0;
  for (auto& contour : out.contours_) {
    for (auto& p : contour) p = map.apply(p);
    // A mirroring map flips the winding, which would give a filled contour the direction of a
    // hole; reversing the points restores it.
    if (mirrored) std::reverse(contour.begin(), contour.end());
  }
  return out;
}

void Path::addContour(Points points, bool hole) {
  // Fewer than three points enclose nothing, so such a contour is dropped without a word to the
  // caller.
  if (points.size() < 3) return;
  const bool positive = signedArea(points) > 0;
  if (positive == hole) std::reverse(points.begin(), points.end());
  contours_.push_back(std::move(points));
}

}  // namespace paint
