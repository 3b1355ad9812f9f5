#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/containers/OrderedMap.hpp"
#include "state/Pilotos.hpp"

namespace championship {

using Classificacoes = plat::OrderedMap<std::string, state::Pilotos>;

// Sets the record's `pTotal` to the sum of its eight tracks and returns it; a name
// with no record has no total (0) and nothing changes. Points that a damaged save
// file made too large add up to the largest total rather than wrapping round.
std::int32_t CalcularTotal(Classificacoes& dic, const std::string& nome);

// Takes the track's points of `pilotosTabela` into the standings `pilotosResultado`
// and returns the records in the order the table shows them, highest first. Track 1
// starts the standings afresh; tracks 2 to 8 book the track's points into the
// pilots' records. Equal points keep the order they had (no tie-break is applied).
std::vector<state::Pilotos> AtualizarClassificacao();

}  // namespace championship
