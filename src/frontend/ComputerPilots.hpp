#pragma once

#include <array>
#include <string_view>

namespace frontend {

// The thirteen computer pilots, in the order the championship lists them. The
// player may not take one of these names: pilots are told apart by name.
inline constexpr std::array<std::string_view, 13> kComputerPilots = {
    "Novák", "Jones",  "Smith",   "Martin",  "Sato",    "Johnson", "Taylor",
    "Tremblay", "García", "Bernard", "Dubois", "Svoboda", "González"};

}  // namespace frontend
