#pragma once

#include <deque>

#include <glm/vec2.hpp>

namespace plat {
class Input;
}

namespace autopilot {

// Touches as a finger makes them, one event a frame: a tap goes down in one frame
// and lifts in the next; a swipe goes down, moves half way, and lifts at its end.
class Fingers {
 public:
  // Two hands on one screen number their fingers apart.
  explicit Fingers(int firstFinger = 100) : nextFinger_(firstFinger) {}

  void tap(glm::vec2 at);
  void swipe(glm::vec2 from, glm::vec2 to);
  bool busy() const { return !steps_.empty(); }
  // Hands this frame's event, if any, to the input; called before each frame.
  void touch(plat::Input& input);

 private:
  struct Step {
    enum class Kind { Down, Move, Up } kind;
    int finger;
    glm::vec2 at;
  };
  std::deque<Step> steps_;
  int nextFinger_ = 100;
};

}  // namespace autopilot
