#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/RewardedVideo.hpp"

namespace flowtest {

// A rewarded-video provider that the test sets ready or not, and whose videos end
// with the outcome the test chose, at the next frame's evaluation point as a real
// provider's would.
class FakeRewardedVideo : public plat::RewardedVideo {
 public:
  bool ready = true;
  plat::ShowResult outcome = plat::ShowResult::Finished;
  std::vector<std::string> shown;

  bool isReady(std::string_view) const override { return ready; }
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

}  // namespace flowtest
