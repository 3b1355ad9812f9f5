#pragma once

#include <array>
#include <string_view>

#include "state/NomesPilotos.hpp"

namespace championship {

using state::kNomesPilotosComputador;

// Fills the shared `nomePilotos`; the results screen does it every time it opens.
void PreencherNomePilotos();

}  // namespace championship
