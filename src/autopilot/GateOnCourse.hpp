#pragma once

#include <string>
#include <vector>
#include "state/Course.hpp"

namespace autopilot {

enum class GateKind { Plain, Loop, Eight };

// A gate as the pilot sees it: what kind it is (by its pylon), where its pylon
// stands along the course, the lane it stands in, and the heights of its rings.
struct GateOnCourse {
  std::string name;
  GateKind kind = GateKind::Plain;
  float x = 0.0f;
  float laneZ = state::course::kLaneA;
  std::vector<float> ringHeights;  // lowest first
};

}  // namespace autopilot
