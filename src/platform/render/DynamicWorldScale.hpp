#pragma once

namespace plat::gfx {

// Draws the world more coarsely while frames take longer than the display allows,
// and finer again once there is room. Frame times are taken in runs of kRunFrames;
// a run whose mean exceeds the budget by more than kSlack makes the world one step
// coarser (up to mostSteps). A finer step is tried only after `patience` calm runs
// at the coarser one; when that try is slow at once, the world goes back and the
// patience doubles (up to kMostPatience), so that a device that cannot afford the
// finer world is not made to stutter every few seconds. The run after any change
// is not judged: it carries the change's own cost (a target remade). Times come from
// the caller (the window's loop, or a test), so the steps follow the times alone.
class DynamicWorldScale {
 public:
  static constexpr int kRunFrames = 30;
  static constexpr double kSlack = 1.15;
  static constexpr int kFirstPatience = 4;
  static constexpr int kMostPatience = 64;

  DynamicWorldScale(double frameBudgetSeconds, int mostSteps);

  // The time from the previous frame to this one.
  void frameTook(double seconds);
  // How many whole steps coarser than its limits the world is drawn now.
  int steps() const { return steps_; }

 private:
  void judge(double meanSeconds);
  void change(int steps);

  double budget_;
  int mostSteps_;
  int steps_ = 0;
  int frames_ = 0;
  double sum_ = 0.0;
  bool settling_ = false;
  bool trying_ = false;
  int calmRuns_ = 0;
  int patience_ = kFirstPatience;
};

}  // namespace plat::gfx
