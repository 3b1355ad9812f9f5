#pragma once

#include "platform/render/WorldResolution.hpp"

namespace plat::gfx {

// Draws the world more coarsely while frames take longer than the display allows,
// and finer once there is room, in whole steps from where the world starts
// (worldSizeFor): negative steps are finer, positive coarser, at most mostSteps
// either way and within the drawable's own room (limitSteps). Each frame's own work
// (its events, update and drawing, not the wait for the display) is taken in runs of
// kRunFrames; a run whose mean exceeds the budget by more than kSlack makes the world
// one step coarser. A finer step costs much more (a step from a half to a third draws less
// than half the pixels), so it is tried only after `patience` runs in a row under
// kRoom of the budget, and stays on trial for kTrialRuns: a slow run then takes the
// world back and doubles the patience (up to kMostPatience), so that a device that
// cannot quite afford the finer world is not made to change every few seconds; a
// trial passed halves it again (down to kFirstPatience). The first run and the run
// after any change are not judged: they carry the start's and the change's own costs
// (shaders built, glyphs drawn, a target remade). Times come from
// the caller (the window's loop, or a test), so the steps follow the times alone.
// Where the swap waits for the display, a frame's time never falls below the budget,
// so room to spare cannot be seen: there every run that is not late counts as calm,
// and the trial itself tells whether the finer world keeps up.
class DynamicWorldScale {
 public:
  static constexpr int kRunFrames = 30;
  static constexpr double kSlack = 1.05;
  static constexpr double kRoom = 0.6;
  static constexpr int kFirstPatience = 4;
  static constexpr int kMostPatience = 64;
  static constexpr int kTrialRuns = 4;

  DynamicWorldScale(double frameBudgetSeconds, int mostSteps, bool swapWaitsForDisplay = false);

  // The time this frame's own work took.
  void frameWorked(double seconds);
  // No more steps either way than the drawable has room for (and than mostSteps), so
  // that no step changes nothing; a world beyond them is brought back at once.
  void limitSteps(WorldSteps room);
  // How many whole steps coarser (negative: finer) than where it starts the world is
  // drawn now.
  int steps() const { return steps_; }

 private:
  void judge(double meanSeconds);
  void change(int steps);

  double budget_;
  double room_;
  int mostSteps_;
  int finerLimit_;
  int coarserLimit_;
  int steps_ = 0;
  int frames_ = 0;
  double sum_ = 0.0;
  bool settling_ = true;
  int trialRunsLeft_ = 0;
  int calmRuns_ = 0;
  int patience_ = kFirstPatience;
};

}  // namespace plat::gfx
