#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.hpp"
#include "platform/anim/AnimationTrack.hpp"
#include "platform/anim/WrapMode.hpp"

namespace plat {

// A named clip: tracks, events in time order, a length and what happens at its end.
struct AnimationClip {
  std::string name;
  float length = 0.0f;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  // The time of the last key or event: the length of a clip that does not give one.
  float lastKeyOrEventTime() const;
};

}  // namespace plat
