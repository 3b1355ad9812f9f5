/*
 * Flies a row of circles by giving each to a fresh CircleTracker and moving on when its degrees
 * are turned.
 */
#include "autopilot/Manoeuvre.hpp"

#include <algorithm>

#include "autopilot/FlightModel.hpp"

namespace autopilot {

float Manoeuvre::radiusToReach(float fromHeight, float ringHeight) {
  // The ring sits at the top of the circle, so the rise is the diameter: from 40 to 340 gives
  // radius 150.
  return std::max(kSafeRadius, (ringHeight - fromHeight) / 2.0f);
}

Manoeuvre Manoeuvre::loop(float height, float ringHeight) {
  return Manoeuvre({{CircleTracker::Turn::Anticlockwise, radiusToReach(height, ringHeight), 360.0f}});
}

Manoeuvre Manoeuvre::figureEight(float height, float lowerRing, float upperRing) {
  const float lower = radiusToReach(height, lowerRing);
  // The upper circle starts where the lower half circle ends, one lower diameter up.
  const float upper = radiusToReach(height + 2.0f * lower, upperRing);
  return Manoeuvre({{CircleTracker::Turn::Anticlockwise, lower, 180.0f},
                    {CircleTracker::Turn::Clockwise, upper, 360.0f},
                    {CircleTracker::Turn::Anticlockwise, lower, 180.0f}});
}

float Manoeuvre::axis(glm::vec2 position, float headingDegrees) {
  if (done()) return 0.0f;
  if (!begun_ || tracker_.turned() >= circles_[current_].degrees) {
    // The first call starts circle 0 without stepping past it.
    if (begun_) ++current_;
    begun_ = true;
    if (done()) return 0.0f;
    tracker_ = CircleTracker(position, headingDegrees, circles_[current_].radius, circles_[current_].turn);
  }
  return tracker_.axis(position, headingDegrees);
}

}  // namespace autopilot
