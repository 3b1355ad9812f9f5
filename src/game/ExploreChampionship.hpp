#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Engine.hpp"

namespace game {

struct Exploration {
  bool ended = false;  // the championship came back to the main menu from its last table
  std::string fault;   // why it did not, or the save that would not load; empty when ended
  int savesChecked = 0;
  int relaunches = 0;
  long frames = 0;
};

// Boots the game on the options' data folder and plays one championship with the
// autopilot's explorer (its choices from `seed`), in fixed 1/60 s frames. After
// every frame that replaced the save file it checks that the main menu's Load would
// take the file; a relaunch the explorer asks for tears the game down and boots it
// again on the same folder, with the shared state back at its program-start values.
// Stops at the championship's end, at the first save that would not load, or after
// frameLimit frames.
Exploration exploreChampionship(plat::EngineOptions options, std::uint64_t seed,
                                const std::function<void(const std::string&)>& say, long frameLimit);

}  // namespace game
