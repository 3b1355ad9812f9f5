/*
 * Flattens curves into points close enough together to pass for smooth outlines. Quadratic and
 * cubic curves and arcs are evaluated directly, while the two smooth functions chain Catmull-Rom
 * spans through the given points. Step counts come from an estimated length or, for arcs, from the
 * allowed error.
 */
#include "raster/Curves.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace paint::curves {
namespace {

// About one step per two units: length 10 gives 5 steps, and length 0 still gives 2.
int stepsForLength(float length) { return std::clamp(static_cast<int>(std::ceil(length / 2.0f)), 2, 256); }

// Enough steps for an error under a twentieth of a unit.
int stepsForArc(float radius, float sweep) {
  // A chord spanning angle s strays from the arc by about radius * s * s / 8, so s * s = 0.4 /
  // radius gives 0.05. A full circle of radius 40 takes 63 steps.
  const float perStep = std::sqrt(0.4f / std::max(radius, 0.5f));
  return std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / perStep)), 2, 512);
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the path between them.
glm::vec2 catmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

void appendSpan(Points& out, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3) {
  const int steps = stepsForLength(glm::distance(p1, p2) * 1.5f);
  // Starts at 1 because p1 is already in the output or, in a loop, arrives as the end of the last
  // span.
  for (int i = 1; i <= steps; ++i) out.push_back(catmullRom(p0, p1, p2, p3, static_cast<float>(i) / steps));
}

}  // namespace

Points quad(glm::vec2 from, glm::vec2 control, glm::vec2 to) {
  const int steps = stepsForLength(glm::distance(from, control) + glm::distance(control, to));
  Points out;
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float u = 1 - t;
    out.push_back(u * u * from + 2 * u * t * control + t * t * to);
  }
  return out;
}

Points cubic(glm::vec2 from, glm::vec2 c1, glm::vec2 c2, glm::vec2 to) {
  const int steps =
      stepsForLength(glm::distance(from, c1) + glm::distance(c1, c2) + glm::distance(c2, to));
  Points out;
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float u = 1 - t;
    out.push_back(u * u * u * from + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to);
  }
  return out;
}

Points arc(glm::vec2 centre, glm::vec2 radii, float start, float sweep) {
  const int steps = stepsForArc(std::max(radii.x, radii.y), sweep);
  Points out;
  for (int i = 0; i <= steps; ++i) {
    const float angle = start + sweep * static_cast<float>(i) / steps;
    out.push_back(centre + glm::vec2(std::cos(angle) * radii.x, std::sin(angle) * radii.y));
  }
  return out;
}

Points smoothLoop(const Points& through) {
  Points out;
  const std::size_t n = through.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i = 0.
    appendSpan(out, through[(i + n - 1) % n], through[i], through[(i + 1) % n], through[(i + 2) % n]);
  }
  return out;
}

// Needs at least one point; a single point comes back alone.
Points smoothLine(const Points& through) {
  Points out{through.front()};
  const std::size_t n = through.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // The ends have no outer neighbour, so one is mirrored: points at x = 0 and 10 get a neighbour
    // at -10.
    const glm::vec2 before = i == 0 ? 2.0f * through[0] - through[1] : through[i - 1];
    const glm::vec2 after = i + 2 < n ? through[i + 2] : 2.0f * through[n - 1] - through[n - 2];
    appendSpan(out, before, through[i], through[i + 1], after);
  }
  return out;
}

}  // namespace paint::curves
