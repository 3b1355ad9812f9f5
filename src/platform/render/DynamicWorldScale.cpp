#include "platform/render/DynamicWorldScale.hpp"

#include <algorithm>

namespace plat::gfx {

DynamicWorldScale::DynamicWorldScale(double frameBudgetSeconds, int mostSteps)
    : budget_(frameBudgetSeconds), mostSteps_(std::max(mostSteps, 0)) {}

void DynamicWorldScale::frameTook(double seconds) {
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
  if (trying_) {
    trying_ = false;
    if (slow) {
      patience_ = std::min(patience_ * 2, kMostPatience);
      change(steps_ + 1);
      return;
    }
    patience_ = kFirstPatience;
  }
  if (slow) {
    if (steps_ < mostSteps_) change(steps_ + 1);
    return;
  }
  if (steps_ == 0 || ++calmRuns_ < patience_) return;
  change(steps_ - 1);
  trying_ = true;
}

void DynamicWorldScale::change(int steps) {
  steps_ = steps;
  calmRuns_ = 0;
  settling_ = true;
}

}  // namespace plat::gfx
