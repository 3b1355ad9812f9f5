#pragma once

#include <glm/vec2.hpp>

namespace autopilot {

// Keeps the aeroplane on a circle in its plane of flight (x along the course, y up):
// the circle starts where the aeroplane is, tangent to its heading, and turns
// anticlockwise (nose up from level flight: a loop) or clockwise. Each frame it looks
// at where the aeroplane is and where it points, and asks for the turn rate of the
// circle plus corrections for the distance from it and the angle to its tangent, so
// the path holds whatever the frame rate.
class CircleTracker {
 public:
  enum class Turn { Anticlockwise, Clockwise };

  CircleTracker() = default;
  CircleTracker(glm::vec2 position, float headingDegrees, float radius, Turn turn);

  // The pitch control for this frame; also counts how far the aeroplane has turned.
  float axis(glm::vec2 position, float headingDegrees);
  // Degrees turned along the circle since it began.
  float turned() const { return turned_; }
  glm::vec2 centre() const { return centre_; }
  float radius() const { return radius_; }

 private:
  glm::vec2 centre_{0.0f};
  float radius_ = 1.0f;
  float sense_ = 1.0f;  // +1 anticlockwise
  float lastHeading_ = 0.0f;
  float turned_ = 0.0f;
};

}  // namespace autopilot
