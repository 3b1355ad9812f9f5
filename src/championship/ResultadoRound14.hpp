#pragma once

#include <array>

#include "state/Text.hpp"

namespace championship {

// What the Round-of-14 result shows: the winner of each pair (pair k is positions
// 2k and 2k+1), the best loser, and whether the player's track ends here.
struct ResultadoRound14 {
  std::array<state::Text, 7> vencedores{};
  state::Text melhorPerdedor;
  bool jogadorFora = false;
};

}  // namespace championship
