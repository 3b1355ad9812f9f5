#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ads/RewardedVideo.hpp"

namespace plat {

// The built-in rewarded video: a few seconds of the game's own full-screen content
// with a countdown and a skip control, for every placement. This is its model (what
// is showing, the time left, whether skipping is allowed yet); the interface draws
// it. It runs in real time, so that it plays to its end while the game is paused.
//
// Left alone, an ad finishes after `length` seconds; the skip control, allowed after
// `skipAfter` seconds, ends it as skipped. Tests set whether it is ready and may
// force the outcome: Finished plays it to its end whatever is pressed, Skipped skips
// it as soon as skipping is allowed, Failed makes every show fail at once.
class HouseAd final : public RewardedVideo {
 public:
  struct Settings {
    bool ready = true;
    std::optional<ShowResult> forcedOutcome;
    double length = 5.0;     // seconds
    double skipAfter = 2.0;  // seconds before the skip control works
  };

  HouseAd() = default;
  explicit HouseAd(Settings settings) : settings_(settings) {}

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }

  // Ready as set, and not showing already.
  bool isReady(std::string_view placement) const override;
  void show(std::string_view placement, ResultCallback onResult) override;
  void advance(double realSeconds) override;

  bool showing() const { return showing_; }
  const std::string& placement() const { return placement_; }
  double elapsed() const { return elapsed_; }
  double timeLeft() const;
  // The countdown's number: whole seconds left, rounded up.
  int secondsLeft() const;
  // 0 to 1 through the ad.
  double progress() const;
  bool canSkip() const;
  // The skip control: ends the ad as skipped, once skipping is allowed.
  void skip();

 private:
  struct Due {
    ResultCallback callback;
    ShowResult result;
  };
  void close(ShowResult result);
  void deliverDue();

  Settings settings_;
  bool showing_ = false;
  double elapsed_ = 0.0;
  std::string placement_;
  ResultCallback callback_;
  std::vector<Due> due_;
};

}  // namespace plat
