#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "save/Data.hpp"

namespace save {

// The most letters the main menu's name entry takes.
constexpr std::size_t kMaxNameLetters = 16;

// What a loaded championship must hold beyond the file being well formed: only what
// the game cannot go on without, or what the main menu can never produce and the
// screens cannot show. A track from 1 to 8; a player with a name of his own (not
// blank, not a computer pilot's) and the male or female picture; every name, the
// player's and those in the tables, no longer than the name entry allows and free of
// control characters. Tables with fewer or other pilots than a full championship's,
// or null ones, are what the game itself writes on some paths, and load. Returns
// why, or nothing when the record can be loaded.
std::optional<std::string> brokenRule(const Data& data);

}  // namespace save
