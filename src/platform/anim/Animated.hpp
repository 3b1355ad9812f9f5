#pragma once

namespace plat {

class Time;

// A component that moves at the frame's evaluation point, after every late update:
// an animation or an animation state machine.
class Animated {
 public:
  virtual void evaluate(const Time& time) = 0;
  // Whether evaluate would do nothing: the evaluation point passes over one at rest
  // without calling it. A kind that can rest keeps this true to its state wherever
  // that changes; the others never rest.
  bool atRest() const { return atRest_; }

 protected:
  void setAtRest(bool atRest) { atRest_ = atRest; }

  Animated() = default;
  Animated(const Animated&) = default;
  Animated& operator=(const Animated&) = default;
  ~Animated() = default;

 private:
  bool atRest_ = false;
};

}  // namespace plat
