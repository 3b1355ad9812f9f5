/*
 * Turns a polyline into one closed outline that a fill can paint. Both pens first drop repeated
 * points, then go along the left side, round the end, back along the other side and round the
 * start. round() keeps one width and puts arcs on outer corners; tapered() offsets each point by a
 * half-width that changes with the distance covered.
 */
#include "raster/Stroke.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace paint::stroke {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float angleOf(glm::vec2 v) { return std::atan2(v.y, v.x); }

glm::vec2 leftOf(glm::vec2 direction) { return {-direction.y, direction.x}; }

// Brings an angle into the range above -pi and up to pi, so that a join takes the short way round:
// from -3 to 3 the difference is 6, which becomes about -0.28.
float wrapAngle(float a) {
  while (a > pi) a -= 2 * pi;
  while (a <= -pi) a += 2 * pi;
  return a;
}

void appendArc(Points& out, glm::vec2 centre, float radius, glm::vec2 from, float sweep) {
  const Points arc = curves::arc(centre, {radius, radius}, angleOf(from), sweep);
  out.insert(out.end(), arc.begin(), arc.end());
}

// Repeated points would give glm::normalize a zero vector. Comparing with the last point kept, not
// the last one seen, lets a run of tiny steps count once it adds up.
Points withoutRepeats(const Points& line) {
  Points out;
  for (const auto& p : line) {
    if (out.empty() || glm::distance(out.back(), p) > 1e-4f) out.push_back(p);
  }
  return out;
}

// One side of the outline, from the first point to the last. An outer corner gets an
// arc; an inner corner goes through the corner point itself, so that the overlap it
// leaves is wound the same way as the rest and fills under the non-zero rule.
void appendSide(Points& out, const Points& line, float r) {
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const glm::vec2 along = glm::normalize(line[i + 1] - line[i]);
    const glm::vec2 side = leftOf(along) * r;
    if (i == 0) out.push_back(line[0] + side);
    out.push_back(line[i + 1] + side);
    if (i + 2 >= line.size()) break;
    const glm::vec2 next = glm::normalize(line[i + 2] - line[i + 1]);
    // The cross product is positive when the line turns towards the side being drawn, which makes
    // this an inner corner: (1,0) followed by (0,1) gives 1.
    const float turn = along.x * next.y - along.y * next.x;
    const glm::vec2 nextSide = leftOf(next) * r;
    if (turn > 0) {
      out.push_back(line[i + 1]);
      out.push_back(line[i + 1] + nextSide);
    } else {
      appendArc(out, line[i + 1], r, side, wrapAngle(angleOf(nextSide) - angleOf(side)));
    }
  }
}

}  // namespace

Path round(const Points& input, float width) {
  const Points line = withoutRepeats(input);
  const float r = width / 2;
  if (line.size() < 2) return line.empty() ? Path{} : Path::circle(line[0], r);
  Points outline;
  appendSide(outline, line, r);
  const glm::vec2 endSide = leftOf(glm::normalize(line.back() - line[line.size() - 2])) * r;
  // Half a turn backwards from the left side passes through the line's forward direction, so the
  // cap bulges outwards.
  appendArc(outline, line.back(), r, endSide, -pi);
  // The left side of the reversed line is the right side of the original, so the same helper draws
  // the way back.
  const Points back(line.rbegin(), line.rend());
  appendSide(outline, back, r);
  const glm::vec2 startSide = leftOf(glm::normalize(line[0] - line[1])) * r;
  appendArc(outline, line[0], r, startSide, -pi);
  return Path::polygon(outline);
}

Path tapered(const Points& input, float startWidth, float endWidth) {
  const Points line = withoutRepeats(input);
  if (line.size() < 2) return {};
  const std::size_t n = line.size();
  std::vector<float> along(n, 0);
  // Running length up to each point, so the width follows distance and not the spacing of the
  // points.
  for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::distance(line[i - 1], line[i]);
  Points left;
  Points right;
  for (std::size_t i = 0; i < n; ++i) {
    // The direction runs from the previous point to the next, which averages the bend; at the ends
    // the point itself stands in for the missing neighbour.
    const glm::vec2 before = line[i > 0 ? i - 1 : 0];
    const glm::vec2 after = line[i + 1 < n ? i + 1 : n - 1];
    const glm::vec2 side = leftOf(glm::normalize(after - before));
    const float t = along[i] / along[n - 1];
    // Half the width at this point: from 8 to 2, halfway along, (8 - 6 * 0.5) / 2 = 2.5.
    const float r = (startWidth + (endWidth - startWidth) * t) / 2;
    left.push_back(line[i] + side * r);
    right.push_back(line[i] - side * r);
  }
  Points outline = left;
  const glm::vec2 endSide = leftOf(glm::normalize(line[n - 1] - line[n - 2]));
  // With an end width of 0 both sides already meet in the last point, so no cap is needed.
  if (endWidth > 0) appendArc(outline, line[n - 1], endWidth / 2, endSide, -pi);
  outline.insert(outline.end(), right.rbegin(), right.rend());
  // Negated because the outline has come back along the right side, and the cap must start where
  // it stopped.
  const glm::vec2 startSide = -leftOf(glm::normalize(line[1] - line[0]));
  if (startWidth > 0) appendArc(outline, line[0], startWidth / 2, startSide, -pi);
  return Path::polygon(outline);
}

}  // namespace paint::stroke
