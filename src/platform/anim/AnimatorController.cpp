/*
 * Finds states and triggers by exact name with a linear search, giving the index of the first
 * match, or nullopt when there is none.
 */
#include "platform/anim/AnimatorController.hpp"

namespace plat {

std::optional<std::size_t> AnimatorController::stateNamed(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return i;
  return std::nullopt;
}

std::optional<std::size_t> AnimatorController::triggerNamed(std::string_view name) const {
  for (std::size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i] == name) return i;
  return std::nullopt;
}

}  // namespace plat
