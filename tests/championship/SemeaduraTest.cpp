/*
 * Checks how the brackets are seeded: SemearRound14 ranks the fourteen pilots by time,
 * PosicoesRound8 takes r8 as already ranked, and both set fastest beside slowest so that
 * neighbouring positions form a pair.
 */
#include "CampeonatoFixture.hpp"
#include "championship/Semeadura.hpp"

namespace championship::testing {
namespace {

using SemeaduraTest = CampeonatoFixture;

std::string Piloto(std::size_t i) { return std::string(kNomesPilotosComputador[i]); }

TEST_F(SemeaduraTest, FastestMeetsSlowestSecondMeetsSecondSlowest) {
  // Computer pilot i qualifies (i + 1)-th fastest except Jones (index 1), who is last;
  // the player is third fastest.
  DefinirRodada({25000, 30000, 25100, 25300, 25400, 25500, 25600, 25700, 25800, 25900, 26000, 26100, 26200, 25200});
  // The player's 25200 ranks third, so he gets position 4 and meets Piloto(11), third slowest with
  // 26100.
  const auto posicoes = SemearRound14(*resultados().pilotos);
  const std::array<state::Text, 14> esperado{Piloto(0),  Piloto(1),  Piloto(2),  Piloto(12), kJogador,
                                             Piloto(11), Piloto(3),  Piloto(10), Piloto(4),  Piloto(9),
                                             Piloto(5),  Piloto(8),  Piloto(6),  Piloto(7)};
  EXPECT_EQ(posicoes, esperado);
}

TEST_F(SemeaduraTest, APlayerWhoDidNotFinishIsSeededLastAndMeetsTheFastest) {
  state::shared().AviaoMovimento.desq = true;
  // Below the 24000 where computer times start; if it counted despite desq, the player would be
  // seeded first instead of last.
  state::shared().AviaoMovimento.tempoTotal = 20000;
  plat::Random random(3);
  Campeonato(random).CriarTempoPilotos();

  const auto tempos = Tempos();
  const auto posicoes = SemearRound14(*resultados().pilotos);
  EXPECT_EQ(posicoes[1], kJogador);
  // end() - 1 leaves out the player's own entry, which is last.
  EXPECT_EQ(*TempoDoPiloto(*resultados().pilotos, posicoes[0]), *std::min_element(tempos.begin(), tempos.end() - 1));
}

TEST_F(SemeaduraTest, RoundOfEightPairsTheFastestWithTheEighth) {
  const std::array<state::Text, 8> r8{"a", "b", "c", "d", "e", "f", "g", "h"};
  const std::array<state::Text, 8> esperado{"a", "h", "b", "g", "c", "f", "d", "e"};
  EXPECT_EQ(PosicoesRound8(r8), esperado);
}

}  // namespace
}  // namespace championship::testing
