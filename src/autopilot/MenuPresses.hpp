#pragma once

#include <string>

#include "autopilot/Fingers.hpp"

namespace plat {
class Engine;
}

namespace autopilot {

// Starts a new championship from the main menu as a player does: a finger on the
// name entry, the name typed, a finger on the male pilot's toggle, then on start.
// Or, to continue the saved championship, a finger on "Load". Each step waits until
// its control is on show and free to take the finger.
class MenuPresses {
 public:
  MenuPresses(std::string pilotName, bool continueSaved)
      : pilotName_(std::move(pilotName)), continueSaved_(continueSaved) {}

  // Call before every frame while the main menu is on show.
  void beforeFrame(plat::Engine& engine);
  // Start has been pressed (the loading screen takes over from here).
  bool startPressed() const { return step_ == Step::Done && !fingers_.busy(); }
  // For the next championship.
  void reset() { step_ = firstStep(); }

 private:
  enum class Step { NameEntry, Typing, Pilot, Start, Load, Done };
  Step firstStep() const { return continueSaved_ ? Step::Load : Step::NameEntry; }

  std::string pilotName_;
  bool continueSaved_;
  Step step_ = firstStep();
  Fingers fingers_;
};

}  // namespace autopilot
