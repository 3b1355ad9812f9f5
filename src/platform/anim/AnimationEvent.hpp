#pragma once

namespace plat {

struct MethodInfo;

// At `time` in its clip, calls an operation on a component of the animated object
// (the operation's component type is found on that object when the event fires).
struct AnimationEvent {
  float time = 0.0f;
  const MethodInfo* method = nullptr;
};

}  // namespace plat
