#pragma once

#include <optional>
#include <string>

namespace state {

// A text of the game that may be null (a name not chosen yet, a slot not filled).
using Text = std::optional<std::string>;

}  // namespace state
