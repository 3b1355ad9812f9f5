#pragma once

#include <array>
#include <string_view>

namespace state {

// The thirteen computer pilots, in the order in which every draw enters them. The
// player may not take one of these names: the championship tells pilots apart by
// name alone, and the main menu and the save file both hold to that.
inline constexpr std::array<std::string_view, 13> kNomesPilotosComputador{
    "Novák", "Jones",  "Smith",   "Martin",  "Sato",    "Johnson", "Taylor",
    "Tremblay", "García", "Bernard", "Dubois", "Svoboda", "González"};

}  // namespace state
