#include "autopilot/CircleTracker.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "autopilot/FlightModel.hpp"

namespace autopilot {

namespace {
// Corrections: degrees per second of turn per degree off the tangent and per unit
// off the circle (a well-damped return within about a second).
constexpr float kHeadingGain = 3.2f;
constexpr float kDistanceGain = 1.4f;
}  // namespace

CircleTracker::CircleTracker(glm::vec2 position, float headingDegrees, float radius, Turn turn)
    : radius_(radius), sense_(turn == Turn::Anticlockwise ? 1.0f : -1.0f), lastHeading_(headingDegrees) {
  const float h = headingDegrees / kDegreesPerRadian;
  // The centre lies on the side the aeroplane turns to.
  const glm::vec2 towardsCentre = sense_ * glm::vec2(-std::sin(h), std::cos(h));
  centre_ = position + radius * towardsCentre;
}

float CircleTracker::axis(glm::vec2 position, float headingDegrees) {
  turned_ += sense_ * wrapDegrees(headingDegrees - lastHeading_);
  lastHeading_ = headingDegrees;
  const glm::vec2 out = position - centre_;
  const float bearing = std::atan2(out.y, out.x) * kDegreesPerRadian;
  const float tangent = bearing + sense_ * 90.0f;
  const float offTangent = wrapDegrees(tangent - headingDegrees);
  const float outside = glm::length(out) - radius_;
  const float circleRate = kRaceSpeed / radius_ * kDegreesPerRadian;
  return axisForTurnRate(sense_ * (circleRate + kDistanceGain * outside) + kHeadingGain * offTangent);
}

}  // namespace autopilot
