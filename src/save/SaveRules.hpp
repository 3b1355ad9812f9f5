#pragma once

#include <optional>
#include <string>

#include "save/Data.hpp"

namespace save {

// What the game takes for granted of a loaded championship, beyond the file being
// well formed: a track from 1 to 8, a player with a name of his own and a picture,
// and standings and track points for exactly the thirteen computer pilots and the
// player, each record under its own name, points in range and totals that add up.
// A record the game never writes could make a later screen fail, so it is refused
// whole. Returns why, or nothing when the record is sound.
std::optional<std::string> brokenRule(const Data& data);

}  // namespace save
