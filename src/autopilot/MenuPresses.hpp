#pragma once

#include <string>

#include "autopilot/Fingers.hpp"

namespace plat {
class Engine;
}

namespace autopilot {

// Starts a new championship from the main menu as a player does: a finger on the
// name entry, the name typed, a finger on the male pilot's toggle, then on start.
// Each step waits until its control is on show and free to take the finger.
class MenuPresses {
 public:
  explicit MenuPresses(std::string pilotName) : pilotName_(std::move(pilotName)) {}

  // Call before every frame while the main menu is on show.
  void beforeFrame(plat::Engine& engine);
  // Start has been pressed (the loading screen takes over from here).
  bool startPressed() const { return step_ == Step::Done && !fingers_.busy(); }
  // For the next championship.
  void reset() { step_ = Step::NameEntry; }

 private:
  enum class Step { NameEntry, Typing, Pilot, Start, Done };

  std::string pilotName_;
  Step step_ = Step::NameEntry;
  Fingers fingers_;
};

}  // namespace autopilot
