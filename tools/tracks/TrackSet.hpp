#pragma once

#include "JsonText.hpp"
#include "TrackPlan.hpp"
#include "state/Course.hpp"

namespace tracks {

// The lanes' z and the width of the volumes that span both of them.
constexpr double kLaneA = state::course::kLaneA;
constexpr double kLaneB = state::course::kLaneB;
constexpr double kCourseMiddle = state::course::kCourseMiddle;
constexpr double kCourseWidth = state::course::kCourseWidth;
// The skyline backdrop's whole strip: its height and the height of its foot, below
// the water so that the strip's quay sinks into it.
constexpr double kSkylineHeight = 1500.0;
constexpr double kSkylineFoot = -330.0;

// One track's scenery set "FaseN", hidden until the camera shows it: the start gate
// "Pylon Incio", the gates (named "T3_Porta02", "T3_Loop1", "T3_Oito1"), the finish
// "Chegada/Linha", the skyline backdrop and the landmarks.
Json trackSet(const TrackPlan& track);

}  // namespace tracks
