#pragma once

#include <array>
#include <string_view>

namespace championship {

// The thirteen computer pilots, in the order in which every draw enters them.
// The player may not take one of these names: the championship tells pilots apart
// by name alone.
inline constexpr std::array<std::string_view, 13> kNomesPilotosComputador{
    "Novák", "Jones",  "Smith",   "Martin",  "Sato",    "Johnson", "Taylor",
    "Tremblay", "García", "Bernard", "Dubois", "Svoboda", "González"};

// Fills the shared `nomePilotos`; the results screen does it every time it opens.
void PreencherNomePilotos();

}  // namespace championship
