#pragma once

#include <array>
#include <cstddef>

#include "championship/TemposPilotos.hpp"

namespace championship {

inline constexpr std::size_t kPosicoesRound14 = 14;
inline constexpr std::size_t kPosicoesRound8 = 8;

// The Round-of-14 positions from the Qualify times: fastest, slowest, second,
// second slowest, and so on, so that pair k (positions 2k and 2k+1) sets the k-th
// fastest against the k-th slowest. Positions beyond the pilots held stay null.
std::array<state::Text, kPosicoesRound14> SemearRound14(const TemposPilotos& pilotos);

// The Round-of-8 positions: pair i is `r8`[i] against `r8`[7 - i].
std::array<state::Text, kPosicoesRound8> PosicoesRound8(const std::array<state::Text, kPosicoesRound8>& r8);

}  // namespace championship
