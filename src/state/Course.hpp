#pragma once

#include <string_view>

// The course's vocabulary, which the race's rules, the gates, the autopilot and the
// track generator (tools/tracks) must all read alike: the lanes, the speeds, the
// width of the volumes that span both lanes and the tags the scenes give things.
// Standard headers only, so that the track generator can use it on its own.
namespace state::course {

// The course runs along +x in two lanes: A at z = 250, where the aeroplane starts,
// and B at z = 0.
inline constexpr float kLaneA = 250.0f;
inline constexpr float kLaneB = 0.0f;
inline constexpr float kCourseMiddle = (kLaneA + kLaneB) / 2.0f;
// Volumes that span both lanes (the course, the finish line) are this wide in z.
inline constexpr float kCourseWidth = 560.0f;

// The aeroplane's speeds in units a second: the run-up to the start gate while the
// camera shows the track, the same run-up hurried by a touch, and the race itself.
inline constexpr float kRunUpSpeed = 200.0f;
inline constexpr float kHurriedRunUpSpeed = 560.0f;
inline constexpr float kRaceSpeed = 160.0f;

// Tags. A gate is tagged by its kind; its rings are "Circulo"; its volumes say which
// side was flown through.
inline constexpr std::string_view kPlainGate = "Pilao";
inline constexpr std::string_view kLoopGate = "PilaoManobraLoop";
inline constexpr std::string_view kEightGate = "PilaoManobra8";
inline constexpr std::string_view kRing = "Circulo";
inline constexpr std::string_view kRightSide = "LocalCerto";
inline constexpr std::string_view kWrongSide = "LocalErrado";
inline constexpr std::string_view kWrongLane = "LaneErrada";
inline constexpr std::string_view kFinish = "Finish";
inline constexpr std::string_view kPlayer = "Player";

}  // namespace state::course
