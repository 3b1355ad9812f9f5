/*
 * Advances the clock once per frame: a 0.5 s stall at time scale 0.5 adds 0.5 to realtime_ but
 * 0.05 to time_.
 */
#include "platform/core/Time.hpp"

#include <algorithm>

namespace plat {

void Time::beginFrame(double realSeconds) {
  const double real = std::max(0.0, realSeconds);
  realtime_ += real;
  unscaledDeltaTime_ = static_cast<float>(real);
  const float clamped = std::min(unscaledDeltaTime_, kMaximumDeltaTime);
  deltaTime_ = clamped * timeScale_;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace plat
