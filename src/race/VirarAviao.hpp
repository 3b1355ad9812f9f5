#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.hpp"
#include "platform/input/Touch.hpp"

namespace race {

// The steering control: a swipe that starts on it asks for the other lane by writing
// +1 or -1 into AviaoMovimento.mov; the flight controller makes the change. Keys and
// gamepad shoulders ask the same way (right +1, left -1).
class VirarAviao : public plat::Behaviour {
 public:
  glm::vec2 touchOrigin{-1.0f, -1.0f};
  plat::Touch myTouch{};

  void onPointerDown(const plat::PointerEvent& event) override;
  void onPointerUp(const plat::PointerEvent& event) override;
  void lateUpdate() override;

  // Turns the end of a swipe into a lane request, in the player's swipe mode.
  void DecidirSwipe(glm::vec2 fim) const;
};

}  // namespace race
