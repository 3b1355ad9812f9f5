#pragma once

#include <optional>
#include <string_view>

#include "platform/input/Key.hpp"

namespace plat {

// Keys as scene files name them: "Escape", "Enter", "Space", "Left", "A", "GamepadStart"...
std::optional<Key> keyNamed(std::string_view name);

}  // namespace plat
