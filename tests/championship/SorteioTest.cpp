/*
 * Checks the times CriarTempoPilotos draws for the computer pilots and the entry it makes for the
 * player from AviaoMovimento. With no round flag set it draws inside the track's window; with one
 * set it draws around each pilot's previous time and clears the flags. A time already taken is
 * drawn again, and a rejected draw still advances the random source, so tests that predict exact
 * times must repeat the same ranges in the same order with the same seed.
 */
#include <algorithm>
#include <set>

#include "CampeonatoFixture.hpp"

namespace championship::testing {
namespace {

class SorteioTest : public CampeonatoFixture {
 protected:
  static void ExpectNomesEmOrdem(const state::Text& jogador) {
    const auto nomes = Nomes();
    ASSERT_EQ(nomes.size(), 14u);
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(nomes[i], std::string(kNomesPilotosComputador[i]));
    EXPECT_EQ(nomes[13], jogador);
  }
};

// limite is exclusive: 31001 allows times up to 31000.
struct JanelaCaso {
  std::int32_t fase;
  std::int32_t tempoMin;
  std::int32_t limite;
};

TEST_F(SorteioTest, QualifyDrawsEveryComputerPilotInsideTheTracksWindow) {
  // On tracks 1 to 6 limite is tempoMin + 7001, on 7 and 8 it is tempoMin + 10001: 25000 gives
  // 32001 on track 3 but 35001 on track 7.
  const JanelaCaso casos[] = {{1, 24000, 31001}, {2, 26000, 33001}, {3, 25000, 32001}, {4, 25000, 32001},
                              {5, 25000, 32001}, {6, 25000, 32001}, {7, 25000, 35001}, {8, 26000, 36001},
                              // a damaged track number keeps the bound the screen opens with
                              {0, 24000, 31001}, {9, 24000, 31001}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fase);
    resultados().fase = c.fase;
    resultados().tempoMin = c.tempoMin;
    // Puts the player's time inside the window, so the draws can hit it and have to avoid it.
    state::shared().AviaoMovimento.tempoTotal = c.tempoMin + 500;
    std::int32_t menor = c.limite, maior = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      plat::Random random(seed);
      Campeonato campeonato(random);
      resultados().pilotos.emplace().add(1, std::string("left over"));
      campeonato.CriarTempoPilotos();
      EXPECT_EQ(campeonato.tempoMax(), c.limite);
      ExpectNomesEmOrdem(kJogador);
      const auto tempos = Tempos();
      for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_GE(tempos[i], c.tempoMin);
        EXPECT_LT(tempos[i], c.limite);
        EXPECT_NE(tempos[i], c.tempoMin + 500);
        menor = std::min(menor, tempos[i]);
        maior = std::max(maior, tempos[i]);
      }
      EXPECT_EQ(tempos[13], c.tempoMin + 500);
    }
    // Both ends of the window are reached, so neither bound is narrower than it should be.
    EXPECT_LT(menor, c.tempoMin + 100);
    EXPECT_GE(maior, c.limite - 100);
  }
}

// The twin source, seeded alike, replays the draws the championship will make, so a
// test can put the player's time exactly where a computer pilot's draw will land.
TEST_F(SorteioTest, QualifyRedrawsAComputerTimeThatEqualsThePlayersTime) {
  for (std::size_t pilotoQueColide : {0u, 1u, 7u, 12u}) {
    SCOPED_TRACE(pilotoQueColide);
    plat::Random gemeo(42);
    std::vector<std::int32_t> previstos;
    // Fourteen draws cover the 13 pilots plus one redraw. They must all differ, because a second
    // clash would use up another draw and shift the predictions after it.
    for (int i = 0; i < 14; ++i) previstos.push_back(gemeo.range(24000, 31001));
    ASSERT_EQ(std::set<std::int32_t>(previstos.begin(), previstos.end()).size(), previstos.size());

    state::shared().AviaoMovimento.tempoTotal = previstos[pilotoQueColide];
    plat::Random random(42);
    Campeonato campeonato(random);
    campeonato.CriarTempoPilotos();

    const auto tempos = Tempos();
    for (std::size_t i = 0; i < 13; ++i) {
      // The rejected draw is used up, so later pilots move on by one: with pilot 7 colliding,
      // pilots 0 to 6 keep draws 0 to 6, pilot 7 gets draw 8 and pilot 12 draw 13.
      const std::size_t chamada = i < pilotoQueColide ? i : i + 1;
      EXPECT_EQ(tempos[i], previstos[chamada]) << "pilot " << i;
    }
    EXPECT_EQ(tempos[13], previstos[pilotoQueColide]);
  }
}

TEST_F(SorteioTest, DidNotFinishEntersAs59000ButTheRaceTimeIsStillAvoided) {
  plat::Random gemeo(7);
  const std::int32_t primeiro = gemeo.range(24000, 31001);
  // Pilot 0's first draw will land exactly on this time. With desq set the player is entered with
  // 59000, yet the draw must still be rejected against the race time.
  state::shared().AviaoMovimento.tempoTotal = primeiro;
  state::shared().AviaoMovimento.desq = true;
  plat::Random random(7);
  Campeonato campeonato(random);
  campeonato.CriarTempoPilotos();

  const auto tempos = Tempos();
  EXPECT_EQ(tempos[13], 59000);
  EXPECT_EQ(std::count(tempos.begin(), tempos.end(), primeiro), 0);
  ExpectNomesEmOrdem(kJogador);
}

// Previous times 30000, 40000, ... keep the pilots' windows apart, so only the
// player's time can force a redraw.
class SorteioSeguinteTest : public SorteioTest {
 protected:
  // Follow-up windows run from previous - 2000 to previous + 4000: 28000 to 34000 for pilot 0,
  // 38000 to 44000 for pilot 1.
  static constexpr std::int32_t Anterior(std::size_t i) { return 30000 + 10000 * static_cast<std::int32_t>(i); }

  static void DefinirAnteriores() {
    std::array<std::int32_t, 14> anteriores{};
    for (std::size_t i = 0; i < 13; ++i) anteriores[i] = Anterior(i);
    anteriores[13] = 5;
    DefinirRodada(anteriores);
  }

  void SetUp() override {
    SorteioTest::SetUp();
    // Lies below every draw, so it forces no redraw, and differs from the 5 stored as his previous
    // time, which shows that the player's entry comes from the race.
    state::shared().AviaoMovimento.tempoTotal = 3;
  }
};

TEST_F(SorteioSeguinteTest, FollowUpTimesStayWithin2000BelowAnd4000AboveThePrevious) {
  bool pilotoZeroAbaixoDoPiso = false;
  std::int32_t menorDesvio = 0, maiorDesvio = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    DefinirAnteriores();
    resultados().round14 = true;
    resultados().round4 = true;
    plat::Random random(seed);
    Campeonato campeonato(random);
    campeonato.CriarTempoPilotos();

    EXPECT_FALSE(resultados().round14 || resultados().round8 || resultados().round4);
    ExpectNomesEmOrdem(kJogador);
    const auto tempos = Tempos();
    // Pilot 0's first attempt starts at tempoMin, below his previous time - 2000.
    EXPECT_GE(tempos[0], 24000);
    EXPECT_LT(tempos[0], Anterior(0) + 4000);
    pilotoZeroAbaixoDoPiso = pilotoZeroAbaixoDoPiso || tempos[0] < Anterior(0) - 2000;
    for (std::size_t i = 1; i < 13; ++i) {
      const std::int32_t desvio = tempos[i] - Anterior(i);
      EXPECT_GE(desvio, -2000) << "pilot " << i;
      EXPECT_LT(desvio, 4000) << "pilot " << i;
      menorDesvio = std::min(menorDesvio, desvio);
      maiorDesvio = std::max(maiorDesvio, desvio);
    }
    EXPECT_EQ(tempos[13], 3);
    // tempoMax keeps the bound of the last pilot drawn: 150000 + 4000 = 154000.
    EXPECT_EQ(campeonato.tempoMax(), Anterior(12) + 4000);
  }
  EXPECT_TRUE(pilotoZeroAbaixoDoPiso);
  EXPECT_LT(menorDesvio, -1900);
  EXPECT_GE(maiorDesvio, 3900);
}

TEST_F(SorteioSeguinteTest, PreviousTimeAtTempoMinDrawsFromTempoMin) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    // Previous - 2000 would be 22000 to 22012 here, below tempoMin, so draws have to start at
    // 24000 instead. The windows overlap almost wholly, so the distinct count below also covers
    // clashes between pilots.
    DefinirRodada({24000, 24001, 24002, 24003, 24004, 24005, 24006, 24007, 24008, 24009, 24010, 24011, 24012, 5});
    resultados().round14 = true;
    plat::Random random(seed);
    Campeonato(random).CriarTempoPilotos();
    const auto tempos = Tempos();
    for (std::size_t i = 0; i < 13; ++i) {
      EXPECT_GE(tempos[i], 24000);
      EXPECT_LT(tempos[i], 24000 + static_cast<std::int32_t>(i) + 4000);
    }
    EXPECT_EQ(std::set<std::int32_t>(tempos.begin(), tempos.end()).size(), 14u);
  }
}

TEST_F(SorteioSeguinteTest, PilotZeroRedrawsFromPreviousMinus2000AfterHittingThePlayersTime) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    plat::Random gemeo(seed);
    const std::int32_t primeiraTentativa = gemeo.range(24000, Anterior(0) + 4000);
    // Pilot 0's first attempt starts at tempoMin and his redraw at previous - 2000: 24000 to
    // 34000, then 28000 to 34000. Equal attempts are skipped, as they would need a third draw.
    const std::int32_t novaTentativa = gemeo.range(Anterior(0) - 2000, Anterior(0) + 4000);
    const std::int32_t piloto1 = gemeo.range(Anterior(1) - 2000, Anterior(1) + 4000);
    if (novaTentativa == primeiraTentativa) continue;

    DefinirAnteriores();
    resultados().round8 = true;
    state::shared().AviaoMovimento.tempoTotal = primeiraTentativa;
    plat::Random random(seed);
    Campeonato(random).CriarTempoPilotos();

    const auto tempos = Tempos();
    EXPECT_EQ(tempos[0], novaTentativa);
    EXPECT_EQ(tempos[1], piloto1);
    EXPECT_EQ(tempos[13], primeiraTentativa);
  }
}

TEST_F(SorteioSeguinteTest, AClashRedrawsFromTempoMinAndMayFallBelowPreviousMinus2000) {
  int abaixoDoPiso = 0;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    plat::Random gemeo(seed);
    const std::int32_t piloto0 = gemeo.range(24000, Anterior(0) + 4000);
    const std::int32_t primeiraTentativa = gemeo.range(Anterior(1) - 2000, Anterior(1) + 4000);
    // The reverse of pilot 0: pilot 1 starts in 38000 to 44000 and redraws in 24000 to 44000. A
    // redraw that hits pilot 0's time or the player's would need yet another draw, so that seed is
    // skipped.
    const std::int32_t novaTentativa = gemeo.range(24000, Anterior(1) + 4000);
    if (novaTentativa == piloto0 || novaTentativa == primeiraTentativa) continue;

    DefinirAnteriores();
    resultados().round14 = true;
    state::shared().AviaoMovimento.tempoTotal = primeiraTentativa;
    plat::Random random(seed);
    Campeonato(random).CriarTempoPilotos();

    const auto tempos = Tempos();
    EXPECT_EQ(tempos[0], piloto0);
    EXPECT_EQ(tempos[1], novaTentativa);
    abaixoDoPiso += tempos[1] < Anterior(1) - 2000;
  }
  // Without one redraw under 38000 in these seeds, the lower floor would go unproved.
  EXPECT_GT(abaixoDoPiso, 0);
}

}  // namespace
}  // namespace championship::testing
