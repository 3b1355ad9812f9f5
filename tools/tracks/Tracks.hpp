#pragma once

#include <vector>

#include "TrackPlan.hpp"

namespace tracks {

// The eight tracks of the championship, easiest first.
std::vector<TrackPlan> championshipTracks();

}  // namespace tracks
