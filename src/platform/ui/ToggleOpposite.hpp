#pragma once

#include "platform/core/Behaviour.hpp"

namespace plat {

class Toggle;

// Keeps two toggles opposite, as a pair of exclusive options ("horizontal swipes",
// "vertical swipes"): bind Follow to this toggle's value change. Setting the other
// toggle runs its own handlers, as a click would; when it already holds the
// opposite state nothing runs, so two of these on a pair do not loop.
class ToggleOpposite : public Behaviour {
 public:
  Toggle* opposite = nullptr;

  void Follow();
};

}  // namespace plat
