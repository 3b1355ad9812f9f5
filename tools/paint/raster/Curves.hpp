#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace paint {

using Points = std::vector<glm::vec2>;

// Flattened curves. Every function returns the points after the start point it is
// given, so that pieces can be appended one after the other; step counts follow the
// curve's size in drawing units, which are about a pixel.
namespace curves {

Points quad(glm::vec2 from, glm::vec2 control, glm::vec2 to);
Points cubic(glm::vec2 from, glm::vec2 c1, glm::vec2 c2, glm::vec2 to);
// From angle `start` by `sweep` radians around `centre`; the start point itself is included.
Points arc(glm::vec2 centre, glm::vec2 radii, float start, float sweep);
// A closed Catmull-Rom curve through every point.
Points smoothLoop(const Points& through);
// An open Catmull-Rom curve through every point, ends included.
Points smoothLine(const Points& through);

}  // namespace curves
}  // namespace paint
