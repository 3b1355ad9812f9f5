#pragma once

#include "platform/physics/PhysicsHandle.hpp"

namespace plat {

enum class TriggerPhase { Enter, Exit };

// A collider entering or leaving a trigger volume. Both sides are named so that
// the caller can tell the volume's object and the other collider's object.
struct TriggerEvent {
  TriggerPhase phase = TriggerPhase::Enter;
  ColliderId trigger;
  ColliderId other;

  friend bool operator==(const TriggerEvent&, const TriggerEvent&) = default;
};

}  // namespace plat
