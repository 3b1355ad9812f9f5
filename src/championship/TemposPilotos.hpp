#pragma once

#include <cstdint>
#include <optional>

#include "platform/containers/OrderedMap.hpp"
#include "state/Text.hpp"

namespace championship {

// One round: each pilot's round time mapped to his name, computer pilots first.
using TemposPilotos = plat::OrderedMap<std::int32_t, state::Text>;

// The round time of the first pilot with this exact name; none when nobody has it.
std::optional<std::int32_t> TempoDoPiloto(const TemposPilotos& pilotos, const state::Text& nome);

// The name held for a round time; null when no pilot has that time.
state::Text PilotoDoTempo(const TemposPilotos& pilotos, std::int32_t tempo);

}  // namespace championship
