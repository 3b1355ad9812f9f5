/*
 * Turns frame work times into a step count for the world's resolution. Times gather into runs,
 * each run's mean is judged against the budget, and step changes go through change(), which starts
 * the calm count afresh and leaves the next full run unjudged.
 */
#include "platform/render/DynamicWorldScale.hpp"

#include <algorithm>

namespace plat::gfx {

DynamicWorldScale::DynamicWorldScale(double frameBudgetSeconds, int mostSteps, bool swapWaitsForDisplay)
    : budget_(frameBudgetSeconds), room_(swapWaitsForDisplay ? kSlack : kRoom), mostSteps_(std::max(mostSteps, 0)),
      finerLimit_(mostSteps_),
      coarserLimit_(mostSteps_) {}

void DynamicWorldScale::limitSteps(WorldSteps room) {
  finerLimit_ = std::clamp(room.finer, 0, mostSteps_);
  coarserLimit_ = std::clamp(room.coarser, 0, mostSteps_);
  const int held = std::clamp(steps_, -finerLimit_, coarserLimit_);
  if (held == steps_) return;
  // A forced move ends a trial, so a later slow run is not counted against the finer step and
  // patience stays as it is.
  trialRunsLeft_ = 0;
  change(held);
}

void DynamicWorldScale::frameWorked(double seconds) {
  sum_ += seconds;
  if (++frames_ < kRunFrames) return;
  const double mean = sum_ / kRunFrames;
  frames_ = 0;
  sum_ = 0.0;
  if (settling_) {
    settling_ = false;
    return;
  }
  judge(mean);
}

void DynamicWorldScale::judge(double meanSeconds) {
  const bool slow = meanSeconds > budget_ * kSlack;
  if (trialRunsLeft_ > 0) {
    if (slow) {
      trialRunsLeft_ = 0;
      patience_ = std::min(patience_ * 2, kMostPatience);
      change(std::min(steps_ + 1, coarserLimit_));
      return;
    }
    // Passing takes kTrialRuns judged runs, 4 x 30 frames, after the unjudged one that follows the
    // change.
    if (--trialRunsLeft_ == 0) patience_ = std::max(patience_ / 2, kFirstPatience);
    return;
  }
  if (slow) {
    if (steps_ < coarserLimit_) change(steps_ + 1);
    return;
  }
  // One run without room breaks the streak, since patience counts consecutive calm runs.
  if (meanSeconds >= budget_ * room_) {
    calmRuns_ = 0;
    return;
  }
  if (steps_ == -finerLimit_ || ++calmRuns_ < patience_) return;
  change(steps_ - 1);
  trialRunsLeft_ = kTrialRuns;
}

void DynamicWorldScale::change(int steps) {
  steps_ = steps;
  calmRuns_ = 0;
  settling_ = true;
}

}  // namespace plat::gfx
