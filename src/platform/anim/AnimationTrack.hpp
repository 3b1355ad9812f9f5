#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/anim/AnimatedProperty.hpp"

namespace plat {

struct Keyframe {
  float time = 0.0f;
  glm::vec4 value{0.0f};
};

// One property of one object over time: keys in time order, held flat before the
// first key and after the last. Linear tracks go straight from key to key; smooth
// ones follow a curve through the keys whose slope at each key is that of its two
// neighbours (flat at the ends), so that a camera path passes its keys without a jolt.
struct AnimationTrack {
  std::string path;  // the target below the animated object, "" for the object itself
  AnimatedProperty property = AnimatedProperty::Position;
  bool smooth = false;
  std::vector<Keyframe> keys;

  glm::vec4 sample(float time) const;
};

}  // namespace plat
