/*
 * Turns the live scene into a list of gates in flying order. readCourse finds the start and
 * finish, hands each active neighbour of the start gate to gateOf, and sorts what comes back by x.
 * gateOf in turn sorts a group's parts into pylons and rings by tag. Everything is copied out, so
 * a Course does not follow later changes in the scene.
 */
#include "autopilot/Course.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "state/Course.hpp"

namespace autopilot {

namespace {

using state::course::kLaneA;
using state::course::kLaneB;

std::optional<GateKind> kindOfPylon(const plat::GameObject& o) {
  if (o.compareTag(state::course::kPlainGate)) return GateKind::Plain;
  if (o.compareTag(state::course::kLoopGate)) return GateKind::Loop;
  if (o.compareTag(state::course::kEightGate)) return GateKind::Eight;
  return std::nullopt;
}

std::optional<GateOnCourse> gateOf(const plat::GameObject& group) {
  GateOnCourse gate;
  gate.name = group.name();
  bool hasPylon = false;
  for (const plat::GameObject* part : group.children()) {
    if (!part->activeInHierarchy()) continue;
    const glm::vec3 at = part->transform().position();
    if (const auto kind = kindOfPylon(*part)) {
      hasPylon = true;
      gate.kind = *kind;
      // If a group has several active pylons, the last one sets kind, position and lane.
      gate.x = at.x;
      // Snaps to the nearer lane constant, so laneZ is exactly kLaneA or kLaneB; a tie goes to
      // kLaneB.
      gate.laneZ = std::abs(at.z - kLaneA) < std::abs(at.z - kLaneB) ? kLaneA : kLaneB;
    } else if (part->compareTag(state::course::kRing)) {
      gate.ringHeights.push_back(at.y);
    }
  }
  // Rings alone do not make a gate: a group with no active pylon among its direct children is
  // dropped.
  if (!hasPylon) return std::nullopt;
  std::sort(gate.ringHeights.begin(), gate.ringHeights.end());
  return gate;
}

}  // namespace

std::optional<Course> readCourse(const plat::World& world) {
  const plat::GameObject* start = world.find("Pylon Incio");
  const plat::GameObject* finish = world.findWithTag(state::course::kFinish);
  if (start == nullptr || finish == nullptr) return std::nullopt;
  Course course;
  course.startX = start->transform().position().x;
  course.finishX = finish->transform().position().x;
  // The gates stand beside the start gate, in its scenery set or at the top of a course.
  const std::vector<plat::GameObject*>& around = start->parent() != nullptr ? start->parent()->children() : world.roots();
  for (const plat::GameObject* o : around)
    if (o->activeInHierarchy())
      if (auto gate = gateOf(*o)) course.gates.push_back(*gate);
  std::sort(course.gates.begin(), course.gates.end(),
            [](const GateOnCourse& a, const GateOnCourse& b) { return a.x < b.x; });
  return course;
}

}  // namespace autopilot
