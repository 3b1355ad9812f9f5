/*
 * Queues touches as single events and releases one per call of touch, in the order they were asked
 * for.
 */
#include "autopilot/Fingers.hpp"

#include "platform/input/Input.hpp"

namespace autopilot {

void Fingers::tap(glm::vec2 at) {
  // Each gesture takes a fresh finger number, shared by all its events.
  const int finger = nextFinger_++;
  steps_.push_back({Step::Kind::Down, finger, at});
  steps_.push_back({Step::Kind::Up, finger, at});
}

void Fingers::swipe(glm::vec2 from, glm::vec2 to) {
  const int finger = nextFinger_++;
  steps_.push_back({Step::Kind::Down, finger, from});
  // From (0, 0) to (100, 40) the finger passes through (50, 20).
  steps_.push_back({Step::Kind::Move, finger, (from + to) * 0.5f});
  steps_.push_back({Step::Kind::Up, finger, to});
}

void Fingers::touch(plat::Input& input) {
  if (steps_.empty()) return;
  const Step s = steps_.front();
  steps_.pop_front();
  switch (s.kind) {
    case Step::Kind::Down: input.pointerDown(s.finger, s.at); break;
    case Step::Kind::Move: input.pointerMove(s.finger, s.at); break;
    case Step::Kind::Up: input.pointerUp(s.finger, s.at); break;
  }
}

}  // namespace autopilot
