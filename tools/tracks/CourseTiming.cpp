/*
 * Estimates a track's clean-run time from its length and its stunt gates, and puts that estimate
 * with the gate counts into one line of text.
 */
#include "CourseTiming.hpp"

#include <fmt/format.h>
#include "state/Course.hpp"

namespace tracks {

namespace {
constexpr double kSpeed = state::course::kRaceSpeed;
constexpr double kLoopSeconds = 4.24;
constexpr double kLoopBonus = 4.0;
constexpr double kEightSeconds = 8.47;
constexpr double kEightBonus = 8.0;
}  // namespace

// Only the time a stunt costs beyond its bonus counts: 0.24 s a loop, 0.47 s an eight. At 160
// units per second, a finish at 16000 with two loops and one eight gives 100 + 0.48 + 0.47 =
// 100.95 s.
double cleanRunSeconds(const TrackPlan& track) {
  double seconds = track.finishX / kSpeed;
  for (const GatePlan& g : track.gates) {
    if (g.kind == GateKind::Loop) seconds += kLoopSeconds - kLoopBonus;
    if (g.kind == GateKind::Eight) seconds += kEightSeconds - kEightBonus;
  }
  return seconds;
}

std::string timingSummary(const TrackPlan& track) {
  int loops = 0;
  int eights = 0;
  int laneChanges = 0;
  // The count starts from lane A, so a first gate in another lane is already a change.
  Lane lane = Lane::A;
  for (const GatePlan& g : track.gates) {
    loops += g.kind == GateKind::Loop ? 1 : 0;
    eights += g.kind == GateKind::Eight ? 1 : 0;
    laneChanges += g.lane != lane ? 1 : 0;
    lane = g.lane;
  }
  return fmt::format("track {} ({}): {} gates, {} loops, {} figure eights, {} lane changes, {} units, clean run about {:.1f} s",
                     track.number, track.look, track.gates.size(), loops, eights, laneChanges, track.finishX,
                     cleanRunSeconds(track));
}

}  // namespace tracks
