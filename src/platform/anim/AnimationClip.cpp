/*
 * Takes the latest of each track's last key and every event, relying on keys in time order.
 */
#include "platform/anim/AnimationClip.hpp"

#include <algorithm>

namespace plat {

float AnimationClip::lastKeyOrEventTime() const {
  float last = 0.0f;
  for (const auto& t : tracks)
    if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
  for (const auto& e : events) last = std::max(last, e.time);
  return last;
}

}  // namespace plat
