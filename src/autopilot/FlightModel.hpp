#pragma once

#include "state/Course.hpp"

namespace autopilot {

// The aeroplane as its pilot knows it: it flies the race at 160 units a second and
// turns its nose at 85 degrees a second at full deflection of the pitch control
// (1.7 degrees on each of the 50 physics steps of a second). The tightest circle it
// can fly is therefore about 108 units across the radius; the autopilot keeps some
// authority in hand for corrections.
constexpr float kRaceSpeed = state::course::kRaceSpeed;
constexpr float kFullPitchRate = 85.0f;  // degrees per second
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kTightestRadius = kRaceSpeed / (kFullPitchRate / kDegreesPerRadian);
constexpr float kSafeRadius = kTightestRadius * 1.05f;

// Height of flight between gates: low, well under the tops of the pylons.
constexpr float kCruiseHeight = 40.0f;
// How far past a pylon the aeroplane must be before it has left the pylon's volumes.
constexpr float kClearance = 15.0f;

// The pitch control for a wanted turn rate, in degrees per second; positive turns the
// nose towards +y when flying along +x (the control lowers the nose when positive).
float axisForTurnRate(float degreesPerSecond);
// An angle brought into (-180, 180].
float wrapDegrees(float degrees);

}  // namespace autopilot
