#pragma once

#include "autopilot/Fingers.hpp"

namespace plat {
class Engine;
}

namespace autopilot {

// Walks through the results screen as a player does: a hint on show dismissed with
// its OK, then a finger on the continue control once the screen has shown what it
// shows; a video offered between tracks is watched to its end.
class ResultsPresses {
 public:
  // Call before every frame while the results screen is on show.
  void beforeFrame(plat::Engine& engine);
  // A fresh screen: the next press waits for it to settle.
  void screenOpened() { framesSinceChange_ = 0; }
  int presses() const { return presses_; }

 private:
  // A player takes a moment to look before pressing on.
  static constexpr int kFramesToLook = 20;

  Fingers fingers_;
  int framesSinceChange_ = 0;
  int presses_ = 0;
};

}  // namespace autopilot
