/*
 * Orders pilots into line-up positions so that neighbours 2k and 2k+1 are opponents, the front of
 * the order against its back.
 */
#include "championship/Semeadura.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace championship {

std::array<state::Text, kPosicoesRound14> SemearRound14(const TemposPilotos& pilotos) {
  std::vector<std::pair<std::int32_t, state::Text>> porTempo(pilotos.begin(), pilotos.end());
  std::sort(porTempo.begin(), porTempo.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  std::array<state::Text, kPosicoesRound14> posicoes{};
  const std::size_t n = std::min(porTempo.size(), kPosicoesRound14);
  for (std::size_t p = 0; p < n; ++p) {
    // With 14 pilots, positions 0 to 3 take ranks 0, 13, 1 and 12. With an odd count the middle
    // pilot comes last, unpaired: 5 pilots give 0, 4, 1, 3, 2.
    const std::size_t k = p / 2;
    posicoes[p] = porTempo[p % 2 == 0 ? k : n - 1 - k].second;
  }
  return posicoes;
}

std::array<state::Text, kPosicoesRound8> PosicoesRound8(const std::array<state::Text, kPosicoesRound8>& r8) {
  std::array<state::Text, kPosicoesRound8> posicoes{};
  for (std::size_t i = 0; i < kPosicoesRound8 / 2; ++i) {
    posicoes[2 * i] = r8[i];
    posicoes[2 * i + 1] = r8[kPosicoesRound8 - 1 - i];
  }
  return posicoes;
}

}  // namespace championship
