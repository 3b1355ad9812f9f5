#pragma once

#include <optional>
#include <vector>

#include "autopilot/GateOnCourse.hpp"

namespace plat {
class World;
}

namespace autopilot {

// The course of the track being flown, read from what is on show: the start gate
// "Pylon Incio", the gate groups beside it (a group is told by its pylon's tag:
// "Pilao" plain, "PilaoManobraLoop" a loop, "PilaoManobra8" a figure eight; its
// rings are tagged "Circulo"), and the finish line tagged "Finish". Gates come in
// the order they are flown, along +x.
struct Course {
  float startX = 0.0f;
  float finishX = 0.0f;
  std::vector<GateOnCourse> gates;
};

// Nothing while no start gate or finish line is on show.
std::optional<Course> readCourse(const plat::World& world);

}  // namespace autopilot
