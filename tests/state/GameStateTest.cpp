/*
 * Pins down the values the shared game state holds at program start, that a reset restores them,
 * and how the Pilotos constructor depends on that state. The state is reached through
 * state::shared() and outlives a single test, so the fixture resets it before and after each one
 * to keep changes from reaching the next.
 */
#include <gtest/gtest.h>

#include "state/GameState.hpp"

namespace {

class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override { state::resetToProgramStart(); }
  void TearDown() override { state::resetToProgramStart(); }
};

TEST_F(GameStateTest, NonDefaultInitialValuesHoldAtProgramStart) {
  const auto& s = state::shared();
  EXPECT_FLOAT_EQ(s.AviaoMovimento.velocidade, 200.0f);
  EXPECT_TRUE(s.Inicio.musica);
  EXPECT_TRUE(s.Inicio.som);
  EXPECT_EQ(s.ResultadosScript.tempoMin, 24000);
  EXPECT_EQ(s.ResultadosScript.r8.size(), 8u);
  EXPECT_EQ(s.ResultadosScript.r4.size(), 4u);
  EXPECT_EQ(s.ResultadosScript.f4.size(), 4u);
  EXPECT_EQ(s.ResultadosScript.nomePilotos.size(), 13u);
  // The thirteen slots exist from the start but each holds null, so size and content are checked
  // separately.
  for (const auto& n : s.ResultadosScript.nomePilotos) EXPECT_FALSE(n.has_value());
  for (int t : s.ResultadosScript.tempoPilotos) EXPECT_EQ(t, 0);
}

TEST_F(GameStateTest, EverythingElseStartsFalseZeroOrNull) {
  const auto& s = state::shared();
  EXPECT_EQ(s.AviaoMovimento.mov, 0.0f);
  EXPECT_EQ(s.AviaoMovimento.ponto, 0);
  EXPECT_FALSE(s.AviaoMovimento.penalidade1 || s.AviaoMovimento.penalidade2 || s.AviaoMovimento.penalidade3 ||
               s.AviaoMovimento.penalidade4 || s.AviaoMovimento.penalidade5);
  EXPECT_FALSE(s.AviaoMovimento.gameOver);
  EXPECT_FALSE(s.AviaoMovimento.desq);
  EXPECT_FALSE(s.AviaoMovimento.audioSrc);
  EXPECT_FALSE(s.CameraScript.animCamera);
  EXPECT_FALSE(s.Inicio.nomeJogador.has_value());
  EXPECT_FALSE(s.Inicio.nomeCena.has_value());
  EXPECT_FALSE(s.PauseScript.pausado);
  EXPECT_FALSE(s.ResultadosScript.pilotos.has_value());
  EXPECT_FALSE(s.ResultadosScript.pilotosTabela.has_value());
  EXPECT_FALSE(s.ResultadosScript.pilotosResultado.has_value());
  EXPECT_EQ(s.ResultadosScript.fase, 0);
  EXPECT_EQ(s.ResultadosScript.cAnuncio, 0);
  EXPECT_FALSE(s.VirarAviao.inclinando);
}

TEST_F(GameStateTest, ResetPutsChangedFieldsBack) {
  auto& s = state::shared();
  s.AviaoMovimento.velocidade = 0.0f;
  s.Inicio.som = false;
  // The table is null after SetUp, so it has to be created before a pair can be added.
  s.ResultadosScript.pilotosTabela.emplace();
  s.ResultadosScript.pilotosTabela->add("Jones", 15);
  state::resetToProgramStart();
  EXPECT_FLOAT_EQ(state::shared().AviaoMovimento.velocidade, 200.0f);
  EXPECT_TRUE(state::shared().Inicio.som);
  EXPECT_FALSE(state::shared().ResultadosScript.pilotosTabela.has_value());
}

// The constructor takes the points as an argument but depends on the shared fase for the track, so
// fase must be set first. With 5 points, fase 1 gives p1 = 5 and pTotal = 5, while fase 2 leaves
// both at 0 and still stores the name.
TEST_F(GameStateTest, PilotosConstructorBooksPointsOnlyOnTrackOne) {
  state::shared().ResultadosScript.fase = 1;
  state::Pilotos a(5, std::string("Jones"));
  EXPECT_EQ(a.p1, 5);
  EXPECT_EQ(a.pTotal, 5);
  state::shared().ResultadosScript.fase = 2;
  state::Pilotos b(5, std::string("Jones"));
  EXPECT_EQ(b.p1, 0);
  EXPECT_EQ(b.pTotal, 0);
  EXPECT_EQ(b.nome, "Jones");
}

}  // namespace
