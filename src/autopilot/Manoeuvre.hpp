#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "autopilot/CircleTracker.hpp"

namespace autopilot {

// A manoeuvre as a row of circles flown one after the other, each begun where the
// last one ended. A loop is one anticlockwise circle up through its ring and back
// past its pylon; a figure eight is half the lower circle up to the lower ring, the
// whole upper circle (clockwise, through the upper ring and back), and the other
// half of the lower circle down past the pylon.
class Manoeuvre {
 public:
  struct Circle {
    CircleTracker::Turn turn;
    float radius;
    float degrees;
  };

  explicit Manoeuvre(std::vector<Circle> circles) : circles_(std::move(circles)) {}

  // The circle that reaches `ringHeight` from `fromHeight` (never tighter than the
  // aeroplane can fly).
  static float radiusToReach(float fromHeight, float ringHeight);
  static Manoeuvre loop(float height, float ringHeight);
  static Manoeuvre figureEight(float height, float lowerRing, float upperRing);

  // The pitch control for this frame.
  float axis(glm::vec2 position, float headingDegrees);
  bool done() const { return current_ >= circles_.size(); }

 private:
  std::vector<Circle> circles_;
  std::size_t current_ = 0;
  bool begun_ = false;
  CircleTracker tracker_;
};

}  // namespace autopilot
