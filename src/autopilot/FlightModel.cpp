/*
 * Converts between turn rates, control deflection and wrapped angles for the trackers.
 */
#include "autopilot/FlightModel.hpp"

#include <algorithm>
#include <cmath>

namespace autopilot {

float axisForTurnRate(float degreesPerSecond) { return std::clamp(-degreesPerSecond / kFullPitchRate, -1.0f, 1.0f); }

// fmod keeps the sign: 270 becomes -90, and -180 becomes 180.
float wrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace autopilot
