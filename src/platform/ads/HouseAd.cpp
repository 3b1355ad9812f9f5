/*
 * Runs one ad at a time against a clock: show starts it, advance adds real time and ends it, and
 * close queues the callback with its result. Results leave through that queue alone, which advance
 * empties last, so neither show nor skip calls back directly.
 */
#include "platform/ads/HouseAd.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plat {

bool HouseAd::isReady(std::string_view placement) const {
  return settings_.ready && !showing_ && !placement.empty();
}

void HouseAd::show(std::string_view placement, ResultCallback onResult) {
  const bool fails = settings_.forcedOutcome == ShowResult::Failed;
  if (!isReady(placement) || fails) {
    // A show refused while an ad is running leaves that ad's clock and callback as they were.
    due_.push_back({std::move(onResult), ShowResult::Failed});
    return;
  }
  showing_ = true;
  elapsed_ = 0.0;
  placement_ = std::string(placement);
  callback_ = std::move(onResult);
}

double HouseAd::timeLeft() const { return showing_ ? std::max(0.0, settings_.length - elapsed_) : 0.0; }

int HouseAd::secondsLeft() const { return static_cast<int>(std::ceil(timeLeft())); }

double HouseAd::progress() const {
  if (!showing_) return 0.0;
  return settings_.length > 0.0 ? std::clamp(elapsed_ / settings_.length, 0.0, 1.0) : 1.0;
}

bool HouseAd::canSkip() const { return showing_ && elapsed_ >= settings_.skipAfter; }

void HouseAd::skip() {
  if (!canSkip() || settings_.forcedOutcome == ShowResult::Finished) return;
  close(ShowResult::Skipped);
}

void HouseAd::close(ShowResult result) {
  showing_ = false;
  placement_.clear();
  due_.push_back({std::move(callback_), result});
  callback_ = nullptr;
}

void HouseAd::advance(double realSeconds) {
  if (showing_) {
    elapsed_ += std::max(0.0, realSeconds);
    // Tested before the end, so a forced skip wins when one long frame passes both limits: with
    // the default 2 and 5 seconds, a 6-second frame gives Skipped.
    if (settings_.forcedOutcome == ShowResult::Skipped && canSkip())
      close(ShowResult::Skipped);
    else if (elapsed_ >= settings_.length)
      close(ShowResult::Finished);
  }
  deliverDue();
}

void HouseAd::deliverDue() {
  // A callback may show another ad: its own result then waits for the next frame.
  std::vector<Due> now;
  now.swap(due_);
  for (auto& d : now)
    if (d.callback) d.callback(d.result);
}

}  // namespace plat
