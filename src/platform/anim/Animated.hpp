#pragma once

namespace plat {

class Time;

// A component that moves at the frame's evaluation point, after every late update:
// an animation or an animation state machine.
class Animated {
 public:
  virtual void evaluate(const Time& time) = 0;

 protected:
  Animated() = default;
  Animated(const Animated&) = default;
  Animated& operator=(const Animated&) = default;
  ~Animated() = default;
};

}  // namespace plat
