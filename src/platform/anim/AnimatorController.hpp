#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.hpp"

namespace plat {

// A state machine's states, triggers and transitions, as a scene file gives them.
struct AnimatorController {
  struct State {
    std::string name;
    std::optional<AnimationClip> clip;  // none: a state that holds the pose
    float speed = 1.0f;
  };
  // When `trigger` is set while the machine is in `from` (any state when absent),
  // the trigger is used up and the machine enters `to` from its start.
  struct Transition {
    std::size_t trigger = 0;
    std::optional<std::size_t> from;
    std::size_t to = 0;
  };

  std::vector<State> states;
  std::vector<std::string> triggers;
  std::vector<Transition> transitions;
  // The state the machine starts in and returns to when a one-shot state's clip ends.
  std::size_t defaultState = 0;

  std::optional<std::size_t> stateNamed(std::string_view name) const;
  std::optional<std::size_t> triggerNamed(std::string_view name) const;
};

}  // namespace plat
