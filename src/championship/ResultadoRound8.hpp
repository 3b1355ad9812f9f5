#pragma once

#include <array>

#include "state/Text.hpp"

namespace championship {

// What the Round-of-8 result shows: the winner of each pair (pair i is `r8`[i]
// against `r8`[7 - i]), and whether the player's track ends here.
struct ResultadoRound8 {
  std::array<state::Text, 4> vencedores{};
  bool jogadorFora = false;
};

}  // namespace championship
