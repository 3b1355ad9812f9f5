#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "autopilot/ChampionshipDriver.hpp"
#include "autopilot/Profile.hpp"

namespace game {

class FrameObserver;
class InputReplay;

// What a headless run plays: fixed frames with no window or sound card, optionally
// flown by the autopilot, optionally traced.
struct HeadlessOptions {
  // The scene booted; a championship always starts at the main menu.
  std::string scene = "Inicio";
  // Frames to run. With a championship, negative means until it ends.
  int frames = -1;
  // Without a championship: the run ends early, before a frame, once this holds.
  std::function<bool(plat::Engine&)> until;
  double frameSeconds = 1.0 / 60.0;
  // Flies the scene's race with this profile (without a championship).
  std::optional<autopilot::Profile> pilot;
  // Plays whole championships from the main menu through touches, back to back.
  std::optional<autopilot::ChampionshipPlan> championship;
  int championships = 1;
  // Hears every line the championship driver says.
  autopilot::ChampionshipDriver::Say say;
  // Gets a JSON line for every volume entered or left, every change of the penalty
  // account and every race's end (game::RaceTrace).
  std::ostream* trace = nullptr;
  // A recorded player: its keys and fingers go in before every frame, after the
  // autopilot's.
  InputReplay* input = nullptr;
  // Hears the boot, every frame and every championship's end.
  FrameObserver* observer = nullptr;
};

}  // namespace game
