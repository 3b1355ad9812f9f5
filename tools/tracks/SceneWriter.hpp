#pragma once

#include <vector>

#include "JsonText.hpp"
#include "TrackPlan.hpp"

namespace tracks {

// The race scene "AirRace": the camera first (its start shows the track's set before
// the aeroplane looks up the start gate), the aeroplane, the title, the water, the
// course limits shared by every track, the eight scenery sets with their courses,
// and the race interface and loading screen.
Json raceScene(const std::vector<TrackPlan>& tracks);

}  // namespace tracks
