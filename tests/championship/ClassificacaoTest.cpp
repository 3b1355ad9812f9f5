/*
 * Checks how the points of single tracks become championship standings. Each test fills the shared
 * award table and track number, calls AtualizarClassificacao(), and compares the ranked list it
 * returns with the records kept in pilotosResultado. Track 1 starts the standings afresh, while
 * later tracks add to the records already there, so the order of the calls matters. The last test
 * feeds in awards from simulated rounds instead of fixed tables.
 */
#include <limits>

#include "CampeonatoFixture.hpp"
#include "championship/Classificacao.hpp"
#include "championship/Pistas.hpp"

namespace championship::testing {
namespace {

class ClassificacaoTest : public CampeonatoFixture {
 protected:
  // emplace() replaces the previous table, so each call leaves the awards of one track only. The
  // order of the list is kept as the award order.
  static void PontosDaPista(std::int32_t fase, const std::vector<std::pair<std::string, std::int32_t>>& pontos) {
    resultados().fase = fase;
    auto& tabela = resultados().pilotosTabela.emplace();
    for (const auto& [nome, p] : pontos) tabela.add(nome, p);
  }

  static std::vector<std::string> NomesEm(const std::vector<state::Pilotos>& ordem) {
    std::vector<std::string> nomes;
    for (const auto& p : ordem) nomes.push_back(*p.nome);
    return nomes;
  }
};

// Track 1's table in award order: six Round-of-14 losers, four Round-of-8 losers, the Final 4.
const std::vector<std::pair<std::string, std::int32_t>> kPista1{
    {"Jones", 2},    {"Smith", 1},   {"Martin", 0},   {"Sato", 0},     {"Johnson", 0},  {"Taylor", 0},
    {"Tremblay", 6}, {"García", 5},  {"Bernard", 4},  {"Dubois", 3},   {kJogador, 15},  {"Novák", 12},
    {"Svoboda", 9},  {"González", 7}};

// The old entry must disappear, because track 1 rebuilds the standings. The four pilots with 0
// points (Martin, Sato, Johnson, Taylor) come out in the order in which they stand in the award
// table.
TEST_F(ClassificacaoTest, TrackOneStartsTheStandingsHighestPointsFirst) {
  resultados().pilotosResultado.emplace().add("from an old championship", state::Pilotos{});
  PontosDaPista(1, kPista1);

  const auto ordem = AtualizarClassificacao();

  const std::vector<std::string> esperado{kJogador, "Novák",  "Svoboda", "González", "Tremblay", "García", "Bernard",
                                          "Dubois", "Jones",  "Smith",   "Martin",   "Sato",     "Johnson", "Taylor"};
  EXPECT_EQ(NomesEm(ordem), esperado);
  ASSERT_EQ(resultados().pilotosResultado->size(), 14u);
  int semPontos = 0;
  for (const auto& [nome, registro] : *resultados().pilotosResultado) {
    EXPECT_EQ(registro.nome, nome);
    // After one track the total and the points of track 1 must agree, and tracks 2 to 8 must still
    // be empty.
    EXPECT_EQ(registro.p1, registro.pTotal);
    EXPECT_EQ(registro.p2 + registro.p3 + registro.p4 + registro.p5 + registro.p6 + registro.p7 + registro.p8, 0);
    semPontos += registro.pTotal == 0;
  }
  EXPECT_EQ(semPontos, 4);
}

TEST_F(ClassificacaoTest, AfterTrackThreeTheOrderFollowsTheTotalsNotTheTracksPoints) {
  PontosDaPista(1, kPista1);
  AtualizarClassificacao();
  // Track 2 reverses much of track 1; one name the standings do not know is skipped.
  PontosDaPista(2, {{kJogador, 0}, {"Novák", 2}, {"Taylor", 15}, {"Johnson", 12}, {"Zé", 15}});
  AtualizarClassificacao();
  PontosDaPista(3, {{"Taylor", 15}, {"Novák", 12}, {kJogador, 1}, {"Dubois", 9}});

  const auto ordem = AtualizarClassificacao();

  // Totals: Taylor 30, Novák 26, the player 16, Svoboda 9, Dubois 12, Johnson 12 ...
  const auto nomes = NomesEm(ordem);
  ASSERT_EQ(nomes.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(nomes.begin(), nomes.begin() + 3), (std::vector<std::string>{"Taylor", "Novák", kJogador}));
  // Dubois (3 + 9) and Johnson (0 + 12) tie at 12, so below the top three only the falling totals
  // are checked, not exact places.
  for (std::size_t i = 1; i < ordem.size(); ++i) EXPECT_GE(ordem[i - 1].pTotal, ordem[i].pTotal);

  const auto& taylor = *resultados().pilotosResultado->find("Taylor");
  EXPECT_EQ(taylor.p1, 0);
  EXPECT_EQ(taylor.p2, 15);
  EXPECT_EQ(taylor.p3, 15);
  EXPECT_EQ(taylor.pTotal, 30);
  const auto& jogador = *resultados().pilotosResultado->find(kJogador);
  EXPECT_EQ(jogador.pTotal, 16);
  // Zé had 15 points on track 2, but a name without a record is dropped and not added.
  EXPECT_FALSE(resultados().pilotosResultado->contains("Zé"));
  // A pilot without points on track 3 keeps his earlier tracks.
  EXPECT_EQ(resultados().pilotosResultado->find("Johnson")->pTotal, 12);
}

// The five points given to the constructor while fase is 2 must land in no track and not in the
// total.
TEST_F(ClassificacaoTest, PilotosBuiltOffTrackOneHoldNoPoints) {
  resultados().fase = 2;
  state::Pilotos jones(5, std::string("Jones"));
  for (std::int32_t fase = 1; fase <= 8; ++fase) EXPECT_EQ(*jones.pontosDaFase(fase), 0);
  EXPECT_EQ(jones.pTotal, 0);
  EXPECT_EQ(jones.nome, "Jones");
}

// The stale total of -1 is replaced by 15 + 7 + 3 = 25. The largest int32 plus 5 stays at the
// largest value instead of wrapping, and an unknown name gives 0 without gaining a record.
TEST_F(ClassificacaoTest, CalcularTotalSumsTheTracksAndSaturates) {
  auto& dic = resultados().pilotosResultado.emplace();
  state::Pilotos normal;
  normal.p1 = 15;
  normal.p4 = 7;
  normal.p8 = 3;
  normal.pTotal = -1;
  dic.add("Jones", normal);
  state::Pilotos exagerado;
  exagerado.p1 = std::numeric_limits<std::int32_t>::max();
  exagerado.p2 = 5;
  dic.add("Smith", exagerado);

  EXPECT_EQ(CalcularTotal(dic, "Jones"), 25);
  EXPECT_EQ(dic.find("Jones")->pTotal, 25);
  EXPECT_EQ(CalcularTotal(dic, "Smith"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(CalcularTotal(dic, "Nobody"), 0);
  EXPECT_EQ(dic.size(), 2u);
}

// Eight tracks as the screen plays them: points per track always add up to the same
// sum, every record's total is the sum of its tracks, and the table is ranked.
TEST_F(ClassificacaoTest, AWholeChampionshipKeepsConsistentStandings) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    // The shared state has to be reset for each seed, since the standings and the track number
    // would otherwise carry on from the championship before.
    SetUp();
    plat::Random random(seed);
    // The player's times come from a generator of their own, so drawing them does not shift the
    // sequence used for the computer pilots.
    plat::Random jogador(seed + 100);
    Campeonato campeonato(random);
    for (std::int32_t pista = 1; pista <= 8; ++pista) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << " track " << pista);
      ASSERT_EQ(resultados().fase, pista);
      state::shared().AviaoMovimento.desq = jogador.range(0, 5) == 0;
      // The four times serve the Qualify, the Round of 14, the Round of 8 and the final. Times for
      // rounds the player does not reach are drawn all the same, in order.
      JogarPista(campeonato, {jogador.range(22000, 40000), jogador.range(22000, 40000), jogador.range(22000, 40000),
                              jogador.range(22000, 40000)});
      const auto ordem = AtualizarClassificacao();
      ASSERT_EQ(ordem.size(), 14u);
      std::int32_t soma = 0;
      for (std::size_t i = 0; i < ordem.size(); ++i) {
        const auto& p = ordem[i];
        EXPECT_EQ(p.pTotal, p.p1 + p.p2 + p.p3 + p.p4 + p.p5 + p.p6 + p.p7 + p.p8);
        if (i > 0) {
          EXPECT_GE(ordem[i - 1].pTotal, p.pTotal);
        }
        soma += p.pTotal;
      }
      // Each track adds 64 points whoever goes out where, so the sum after track 3 is 192.
      EXPECT_EQ(soma, 64 * pista);
      // The award table is emptied before the track advances, so that the awards just counted do
      // not enter the standings a second time.
      resultados().pilotosTabela->clear();
      AvancarPista();
    }
    // AvancarPista() also runs after the eighth track and must leave fase at 8.
    EXPECT_EQ(resultados().fase, 8);
  }
}

}  // namespace
}  // namespace championship::testing
