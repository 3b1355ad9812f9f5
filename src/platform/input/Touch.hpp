#pragma once

#include <glm/vec2.hpp>

namespace plat {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, as the game reads it in a frame. Positions are in
// pixels of the drawable, origin bottom-left, y up.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 rawPosition{0.0f};
  glm::vec2 deltaPosition{0.0f};
  float deltaTime = 0.0f;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

// What an interface element receives when a finger goes down on it or lifts.
struct PointerEvent {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
};

}  // namespace plat
