#include "platform/render/DynamicWorldScale.hpp"

#include <algorithm>

namespace plat::gfx {

DynamicWorldScale::DynamicWorldScale(double frameBudgetSeconds, int mostSteps, bool swapWaitsForDisplay)
    : budget_(frameBudgetSeconds), room_(swapWaitsForDisplay ? kSlack : kRoom), mostSteps_(std::max(mostSteps, 0)), limit_(mostSteps_) {}

void DynamicWorldScale::limitSteps(int most) {
  limit_ = std::clamp(most, 0, mostSteps_);
  if (steps_ <= limit_) return;
  trialRunsLeft_ = 0;
  change(limit_);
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
      change(std::min(steps_ + 1, limit_));
      return;
    }
    if (--trialRunsLeft_ == 0) patience_ = std::max(patience_ / 2, kFirstPatience);
    return;
  }
  if (slow) {
    if (steps_ < limit_) change(steps_ + 1);
    return;
  }
  if (meanSeconds >= budget_ * room_) {
    calmRuns_ = 0;
    return;
  }
  if (steps_ == 0 || ++calmRuns_ < patience_) return;
  change(steps_ - 1);
  trialRunsLeft_ = kTrialRuns;
}

void DynamicWorldScale::change(int steps) {
  steps_ = steps;
  calmRuns_ = 0;
  settling_ = true;
}

}  // namespace plat::gfx
