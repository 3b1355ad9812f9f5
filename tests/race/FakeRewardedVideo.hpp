#pragma once

#include <optional>
#include <string>

#include "platform/ads/RewardedVideo.hpp"

namespace racetest {

// A rewarded-video provider whose readiness and outcome the test chooses; like a
// real one it calls back from advance(), never from show().
class FakeRewardedVideo : public plat::RewardedVideo {
 public:
  explicit FakeRewardedVideo(plat::ShowResult outcome, bool ready = true) : outcome_(outcome), ready_(ready) {}

  bool isReady(std::string_view placement) const override { return ready_ && placement == "rewardedVideo"; }
  void show(std::string_view placement, ResultCallback onResult) override {
    shown = std::string(placement);
    pending_ = std::move(onResult);
  }
  void advance(double) override {
    if (!pending_) return;
    ResultCallback callback = std::move(pending_);
    pending_ = nullptr;
    callback(outcome_);
  }

  std::optional<std::string> shown;

 private:
  plat::ShowResult outcome_;
  bool ready_;
  ResultCallback pending_;
};

}  // namespace racetest
