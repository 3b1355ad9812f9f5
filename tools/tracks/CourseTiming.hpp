#pragma once

#include <string>

#include "TrackPlan.hpp"

namespace tracks {

// What a clean run of a track costs: flight at 160 units per second, a loop about
// 4.24 s for its 4 s of bonus, a figure eight about 8.47 s for its 8 s. The real
// time comes from flying it (the autopilot's tests); this is the designer's guide.
double cleanRunSeconds(const TrackPlan& track);

// One line about a track: its gates, lane changes, length and clean-run estimate.
std::string timingSummary(const TrackPlan& track);

}  // namespace tracks
