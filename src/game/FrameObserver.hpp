#pragma once

namespace plat {
class Engine;
}

namespace game {

// Watches a headless run (memory, allocations, frame times). beforeFrame comes after
// any scene load has been waited for, just before the engine's frame; afterFrame
// right after it, before the autopilot reads the screen.
class FrameObserver {
 public:
  virtual ~FrameObserver() = default;
  virtual void booted(plat::Engine&) {}
  virtual void beforeFrame(plat::Engine&) {}
  virtual void afterFrame(plat::Engine&) {}
  // The championship with this number (from 1) is back at the main menu.
  virtual void championshipEnded(int) {}
};

}  // namespace game
