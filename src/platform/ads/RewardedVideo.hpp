#pragma once

#include <functional>
#include <string_view>

#include "platform/ads/ShowResult.hpp"

namespace plat {

// A rewarded-video advertising service. Placements are named ("rewardedVideo").
// show() never calls back from inside itself: the result callback runs once, later,
// on the main thread, from advance() at the frame's evaluation point, also for a
// video that could not be shown at all (Failed). A callback that reaches a scene's
// object should hold it through a Weak reference: the scene may change meanwhile.
class RewardedVideo {
 public:
  using ResultCallback = std::function<void(ShowResult)>;

  virtual ~RewardedVideo() = default;

  // Whether a video for the placement can be shown now.
  virtual bool isReady(std::string_view placement) const = 0;
  virtual void show(std::string_view placement, ResultCallback onResult) = 0;
  // The frame's call, with the real seconds the frame lasted (the game may be paused).
  virtual void advance(double realSeconds) = 0;

 protected:
  RewardedVideo() = default;
  RewardedVideo(const RewardedVideo&) = default;
  RewardedVideo& operator=(const RewardedVideo&) = default;
};

}  // namespace plat
