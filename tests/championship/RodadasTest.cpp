/*
 * Plays the knockout rounds of a track and checks who advances and which points are awarded. The
 * first tests write times with DefinirRodada, fill the bracket or table the round reads, call one
 * method and compare the outcome with the shared results state. The later ones draw times from a
 * seeded source and run whole tracks through JogarPista. Times, brackets, flags and points all
 * live in that shared state, so a case must prepare what its round reads before the call.
 */
#include <algorithm>
#include <set>

#include "CampeonatoFixture.hpp"

namespace championship::testing {
namespace {

using Premios = std::vector<std::pair<std::string, std::int32_t>>;

std::string Piloto(std::size_t i) { return std::string(kNomesPilotosComputador[i]); }

class RodadasTest : public CampeonatoFixture {
 protected:
  Campeonato& campeonato() { return campeonato_; }

 private:
  // Must stay above campeonato_: members are built in declaration order, and campeonato_ is
  // constructed from this source.
  plat::Random random_{1};
  Campeonato campeonato_{random_};
};

// Positions in entry order: pair k is computer pilots 2k and 2k+1, the last pair
// González against the player.
std::array<state::Text, 14> PosicoesEmOrdem() {
  std::array<state::Text, 14> p{};
  for (std::size_t i = 0; i < 13; ++i) p[i] = Piloto(i);
  p[13] = kJogador;
  return p;
}

struct CasoRound14 {
  const char* nome;
  std::array<std::int32_t, 14> tempos;
  std::array<std::string, 7> vencedores;
  std::string melhorPerdedor;
  bool jogadorFora;
  std::array<std::string, 8> r8;
  Premios tabela;
  // A name the round does not hold, put in place of position 0.
  bool posicaoZeroDesconhecida = false;
};

TEST_F(RodadasTest, RoundOfFourteenPairsBestLoserAndPoints) {
  // In the third case Novák (24100) beats Jones (24200), yet Jones is faster than the other six
  // winners. He goes through as best loser, stands second in r8 and takes 12 points, while
  // González with 25000 takes 9.
  const CasoRound14 casos[] = {
      {"player through as the best loser",
       {26000, 27000, 26100, 27100, 26200, 27200, 26300, 27300, 26400, 27400, 26500, 27500, 25000, 25100},
       {"Novák", "Smith", "Sato", "Taylor", "García", "Dubois", "González"},
       kJogador,
       false,
       {"González", kJogador, "Novák", "Smith", "Sato", "Taylor", "García", "Dubois"},
       {{"Jones", 2}, {"Martin", 1}, {"Johnson", 0}, {"Tremblay", 0}, {"Bernard", 0}, {"Svoboda", 0}}},
      {"player wins his pair",
       {26000, 27000, 26100, 27100, 26200, 27200, 26300, 27300, 26400, 27400, 26500, 27500, 25000, 24900},
       {"Novák", "Smith", "Sato", "Taylor", "García", "Dubois", kJogador},
       "González",
       false,
       {kJogador, "González", "Novák", "Smith", "Sato", "Taylor", "García", "Dubois"},
       {{"Jones", 2}, {"Martin", 1}, {"Johnson", 0}, {"Tremblay", 0}, {"Bernard", 0}, {"Svoboda", 0}}},
      {"player out: the eight take 15 to 3, the best loser more than most winners",
       {24100, 24200, 26100, 27100, 26200, 27200, 26300, 27300, 26400, 27400, 26500, 27500, 25000, 40000},
       {"Novák", "Smith", "Sato", "Taylor", "García", "Dubois", "González"},
       "Jones",
       true,
       {"Novák", "Jones", "González", "Smith", "Sato", "Taylor", "García", "Dubois"},
       {{"Martin", 2}, {"Johnson", 1}, {"Tremblay", 0}, {"Bernard", 0}, {"Svoboda", 0}, {kJogador, 0},
        {"Novák", 15}, {"Jones", 12}, {"González", 9}, {"Smith", 7}, {"Sato", 6}, {"Taylor", 5}, {"García", 4},
        {"Dubois", 3}}},
      {"the odd position wins when the even one holds no time",
       {26000, 27000, 26100, 27100, 26200, 27200, 26300, 27300, 26400, 27400, 26500, 27500, 25000, 24900},
       {"Jones", "Smith", "Sato", "Taylor", "García", "Dubois", kJogador},
       "González",
       false,
       {kJogador, "González", "Smith", "Sato", "Taylor", "García", "Dubois", "Jones"},
       {{"Martin", 2}, {"Johnson", 1}, {"Tremblay", 0}, {"Bernard", 0}, {"Svoboda", 0}},
       true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    DefinirRodada(c.tempos);
    // The expected tables lack this row, so the Round of 14 has to start a new table instead of
    // adding to the old one.
    resultados().pilotosTabela.emplace().add("left over", 9);
    auto posicoes = PosicoesEmOrdem();
    // With Novák's name gone, Jones (27000) wins pair 0 without a rival time and sorts last into
    // r8. Neither Nobody nor Novák gets a row, so the table holds five losers instead of six,
    // scored 2, 1, 0, 0, 0.
    if (c.posicaoZeroDesconhecida) posicoes[0] = "Nobody";

    const ResultadoRound14 resultado = campeonato().DecidirRound14(posicoes);

    for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(resultado.vencedores[k], c.vencedores[k]) << "pair " << k;
    EXPECT_EQ(resultado.melhorPerdedor, c.melhorPerdedor);
    EXPECT_EQ(resultado.jogadorFora, c.jogadorFora);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(resultados().r8[i], c.r8[i]) << "r8 " << i;
    EXPECT_EQ(Tabela(), c.tabela);
  }
}

struct CasoRound8 {
  const char* nome;
  std::int32_t tempoDoJogador;
  std::array<std::string, 4> r4;
  bool jogadorFora;
  Premios novosPontos;
};

TEST_F(RodadasTest, RoundOfEightPairsTheIthWithTheSeventhMinusIth) {
  // r4 keeps pair order, not time order. With 25000 the player beats Taylor (26000), Johnson
  // (25400) beats Novák (25500), Sato (26900) beats Jones (27000) and Smith (25800) beats Martin
  // (26100). The losers score by time: Novák 6, Taylor 5, Martin 4, Jones 3. At 30000 the player
  // loses to Taylor, and the four winners are scored as well, led by Johnson.
  const CasoRound8 casos[] = {
      {"player through", 25000,
       {kJogador, "Johnson", "Sato", "Smith"},
       false,
       {{"Novák", 6}, {"Taylor", 5}, {"Martin", 4}, {"Jones", 3}}},
      {"player out: the winners take the finalists' points", 30000,
       {"Taylor", "Johnson", "Sato", "Smith"},
       true,
       {{"Novák", 6}, {"Martin", 5}, {"Jones", 4}, {kJogador, 3},
        {"Johnson", 15}, {"Smith", 12}, {"Taylor", 9}, {"Sato", 7}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // r8: the player, Novák, Jones, Smith, Martin, Sato, Johnson, Taylor.
    DefinirRodada({25500, 27000, 25800, 26100, 26900, 25400, 26000, 31000, 31100, 31200, 31300, 31400, 31500,
                   c.tempoDoJogador});
    resultados().r8 = {kJogador, "Novák", "Jones", "Smith", "Martin", "Sato", "Johnson", "Taylor"};
    // Unlike the Round of 14, this round adds to the table: Tremblay's row must survive in front
    // of the new ones.
    resultados().pilotosTabela.emplace().add("Tremblay", 2);

    const ResultadoRound8 resultado = campeonato().DecidirRound8();

    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(resultados().r4[i], c.r4[i]) << "r4 " << i;
      EXPECT_EQ(resultado.vencedores[i], c.r4[i]);
    }
    EXPECT_EQ(resultado.jogadorFora, c.jogadorFora);
    // ListaDerrotados reads dRound8 to choose the scale for a group of four, so a flag left true
    // would give the next such group 15 to 7 instead of 6 to 3.
    EXPECT_FALSE(resultados().dRound8);
    Premios esperado{{"Tremblay", 2}};
    esperado.insert(esperado.end(), c.novosPontos.begin(), c.novosPontos.end());
    EXPECT_EQ(Tabela(), esperado);
  }
}

TEST_F(RodadasTest, FinalFourRanksByTimeAndAwardsFifteenTwelveNineSeven) {
  resultados().r4 = {kJogador, "Johnson", "Martin", "Novák"};
  // By entry index Johnson has 25100, Martin 25200, the player 25300 and Novák 25400, so a ranking
  // that merely kept r4's order would wrongly put the player first.
  DefinirRodada({25400, 27100, 27200, 25200, 27400, 25100, 27600, 27700, 27800, 27900, 28000, 28100, 28200, 25300});
  resultados().pilotosTabela.emplace();

  const auto& f4 = campeonato().DecidirFinal4();

  const std::array<state::Text, 4> esperado{"Johnson", "Martin", kJogador, "Novák"};
  EXPECT_EQ(f4, esperado);
  EXPECT_EQ(resultados().f4, esperado);
  EXPECT_EQ(Tabela(), (Premios{{"Johnson", 15}, {"Martin", 12}, {kJogador, 9}, {"Novák", 7}}));
}

struct CasoEscala {
  std::size_t n;
  bool dRound8;
  Premios tabela;
};

TEST_F(RodadasTest, ListaDerrotadosNamesTheFastestAndAwardsTheGroupsScale) {
  // n is how many pilots to name from the whole list once sorted, not a prefix of it: the first
  // four entries are 26800, 26100, 26500 and 26300, yet n = 4 names the owners of 26100, 26200,
  // 26300 and 26400.
  const std::vector<std::int32_t> tempos{26800, 26100, 26500, 26300, 26700, 26200, 26600, 26400};
  const std::vector<state::Text> porTempo{"Jones", "Martin", "Sato", "Taylor", "Tremblay", "García", "Bernard",
                                          "Smith"};
  // A group of six starts a new table, so Zé's row goes; four and eight append to it. Four pilots
  // take 6 to 3, or 15 to 7 with dRound8 set. Three has no scale: the pilots are still named, but
  // get no points.
  const CasoEscala casos[] = {
      {6, false, {{"Jones", 2}, {"Martin", 1}, {"Sato", 0}, {"Taylor", 0}, {"Tremblay", 0}, {"García", 0}}},
      {4, false, {{"Zé", 1}, {"Jones", 6}, {"Martin", 5}, {"Sato", 4}, {"Taylor", 3}}},
      {4, true, {{"Zé", 1}, {"Jones", 15}, {"Martin", 12}, {"Sato", 9}, {"Taylor", 7}}},
      {8, false,
       {{"Zé", 1}, {"Jones", 15}, {"Martin", 12}, {"Sato", 9}, {"Taylor", 7}, {"Tremblay", 6}, {"García", 5},
        {"Bernard", 4}, {"Smith", 3}}},
      {3, false, {{"Zé", 1}}},
      {0, true, {{"Zé", 1}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::Message() << "n " << c.n << " dRound8 " << c.dRound8);
    DefinirRodada({25000, 26100, 26800, 26200, 26300, 25500, 26400, 26500, 26600, 26700, 25900, 25800, 25700, 25600});
    resultados().pilotosTabela.emplace().add("Zé", 1);
    resultados().dRound8 = c.dRound8;

    campeonato().ListaDerrotados(tempos, c.n);

    const std::vector<state::Text> nomeados(porTempo.begin(), porTempo.begin() + static_cast<long>(c.n));
    EXPECT_EQ(campeonato().derrotados(), nomeados);
    EXPECT_EQ(Tabela(), c.tabela);
  }
}

struct CasoPista {
  const char* nome;
  std::array<std::int32_t, 4> temposDoJogador;
  FimDaPista fim;
  std::int32_t pontosDoJogador;
};

TEST_F(RodadasTest, EveryWayATrackEndsGivesEachPilotExactlyOneAward) {
  const CasoPista casos[] = {
      {"out in the Round of 14, slowest of all", {58000, 58000, 0, 0}, FimDaPista::ForaNoRound14, 0},
      {"out in the Round of 8, slowest of the eight", {1000, 1000, 58000, 0}, FimDaPista::ForaNoRound8, 3},
      {"finalist and winner", {1000, 1000, 1000, 1000}, FimDaPista::Finalista, 15},
  };
  // Losing in the Round of 14 gives its six losers 2, 1, 0, 0, 0, 0 and the other eight 15 to 3.
  // Going further gives the Round of 8's losers 6 to 3 and the last four 15 to 7. Both ways add up
  // to the same fourteen values, and a multiset keeps the four zeros.
  std::multiset<std::int32_t> escalas{2, 1, 0, 0, 0, 0, 6, 5, 4, 3, 15, 12, 9, 7};
  std::set<std::string> todos(kNomesPilotosComputador.begin(), kNomesPilotosComputador.end());
  todos.insert(kJogador);
  for (const auto& c : casos) {
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(::testing::Message() << c.nome << ", seed " << seed);
      plat::Random random(seed);
      Campeonato campeonato(random);
      ASSERT_EQ(JogarPista(campeonato, c.temposDoJogador), c.fim);

      std::set<std::string> premiados;
      std::multiset<std::int32_t> pontos;
      for (const auto& [nome, p] : Tabela()) {
        premiados.insert(nome);
        pontos.insert(p);
      }
      EXPECT_EQ(resultados().pilotosTabela->size(), 14u);
      // premiados is a set, so its fourteen names and the table's fourteen rows together rule out
      // a pilot with two awards or none.
      EXPECT_EQ(premiados, todos);
      EXPECT_EQ(pontos, escalas);
      EXPECT_EQ(*resultados().pilotosTabela->find(kJogador), c.pontosDoJogador);
    }
  }
}

// The main menu refuses a computer pilot's name and a null one, but a save file can
// carry either; a finished track's table can meet a new award when a screen flag is
// left over from an abandoned championship. None of it may stop the game.
TEST_F(RodadasTest, SharedOrMissingPlayerNamesNeverBreakATrack) {
  const std::array<std::int32_t, 4> jeitos[] = {{58000, 58000, 0, 0}, {1000, 1000, 58000, 0}, {1000, 1000, 1000, 1000}};
  for (const state::Text& nome : {state::Text("Jones"), state::Text("Novák"), state::Text{}}) {
    for (const auto& tempos : jeitos) {
      for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        state::shared().Inicio.nomeJogador = nome;
        plat::Random random(seed);
        Campeonato campeonato(random);
        EXPECT_NO_THROW(JogarPista(campeonato, tempos));
        EXPECT_LE(resultados().pilotosTabela->size(), 14u);
      }
    }
  }
}

TEST_F(RodadasTest, AFinalMeetingAFinishedTracksTableKeepsThePointsAlreadyGiven) {
  plat::Random random(5);
  Campeonato campeonato(random);
  JogarPista(campeonato, {1000, 1000, 1000, 1000});
  const Premios terminada = Tabela();
  // A raised round flag makes CriarTempoPilotos draw follow-up times from the previous ones
  // instead of a new qualifying. The final then ranks four pilots who already have rows in the
  // table.
  resultados().round4 = true;
  campeonato.CriarTempoPilotos();

  EXPECT_NO_THROW(campeonato.DecidirFinal4());
  EXPECT_EQ(Tabela(), terminada);
}

}  // namespace
}  // namespace championship::testing
