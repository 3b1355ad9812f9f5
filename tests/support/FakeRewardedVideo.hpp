#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/RewardedVideo.hpp"

namespace testsupport {

// A rewarded-video provider whose readiness and outcome the test chooses. It is ready
// only for the game's one placement, and like a real provider it calls back at the
// next frame's evaluation point (advance()), never from show().
class FakeRewardedVideo : public plat::RewardedVideo {
 public:
  explicit FakeRewardedVideo(plat::ShowResult outcome = plat::ShowResult::Finished, bool ready = true)
      : ready(ready), outcome(outcome) {}

  bool ready;
  plat::ShowResult outcome;
  // Every placement shown, in order.
  std::vector<std::string> shown;

  bool isReady(std::string_view placement) const override { return ready && placement == "rewardedVideo"; }
  void show(std::string_view placement, ResultCallback onResult) override {
    shown.emplace_back(placement);
    pending_ = std::move(onResult);
  }
  void advance(double) override {
    if (!pending_) return;
    ResultCallback callback = std::move(pending_);
    pending_ = nullptr;
    callback(outcome);
  }

 private:
  ResultCallback pending_;
};

}  // namespace testsupport
