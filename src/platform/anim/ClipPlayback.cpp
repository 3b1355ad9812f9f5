/*
 * Moves the clip time forward and returns the stretch covered, measured before any wrapping or
 * stopping at the end, from which forEachEventDue finds the events due.
 */
#include "platform/anim/ClipPlayback.hpp"

#include <cmath>

namespace plat {

void ClipPlayback::start() {
  time_ = 0.0;
  playing_ = true;
  atPassStart_ = true;
}

void ClipPlayback::stop() {
  time_ = 0.0;
  playing_ = false;
  atPassStart_ = true;
}

void ClipPlayback::setTime(const AnimationClip& clip, double t) {
  if (!(t > 0.0)) t = 0.0;  // also NaN
  if (clip.wrapMode == WrapMode::Loop) t = clip.length > 0.0f ? std::fmod(t, static_cast<double>(clip.length)) : 0.0;
  time_ = t;
  atPassStart_ = t == 0.0;
}

double ClipPlayback::normalizedTime(const AnimationClip& clip) const {
  // A clip without length reads as 1, or as 0 while it plays and is still at the start of a pass.
  return clip.length > 0.0f ? time_ / clip.length : (playing_ && atPassStart_ ? 0.0 : 1.0);
}

ClipPlayback::Step ClipPlayback::advance(const AnimationClip& clip, double deltaTime) {
  const double distance = std::max(0.0, deltaTime * std::max(0.0f, speed_));
  const Step step{time_, distance, atPassStart_};
  const double length = clip.length;
  const double to = time_ + distance;
  switch (clip.wrapMode) {
    case WrapMode::Once:
      if (to >= length) {
        time_ = length;
        playing_ = false;
      } else {
        time_ = to;
      }
      break;
    case WrapMode::Loop:
      // With length 2, time 1.5 and distance 1, to is 2.5 and time_ becomes 0.5, while the step
      // keeps 1.5 and 1.
      time_ = length > 0.0 ? std::fmod(to, length) : 0.0;
      break;
    case WrapMode::ClampForever:
      time_ = to;
      break;
  }
  atPassStart_ = false;
  return step;
}

}  // namespace plat
