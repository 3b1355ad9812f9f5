#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "championship/Campeonato.hpp"
#include "championship/NomesPilotos.hpp"
#include "championship/Semeadura.hpp"
#include "platform/app/Random.hpp"
#include "state/GameState.hpp"

namespace championship::testing {

inline const std::string kJogador = "Ana";

enum class FimDaPista { ForaNoRound14, ForaNoRound8, Finalista };

// A fresh program run on track 1 with the player "Ana" and the computer pilots named.
class CampeonatoFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    state::resetToProgramStart();
    auto& s = state::shared();
    s.ResultadosScript.fase = 1;
    s.ResultadosScript.tempoMin = 24000;
    s.Inicio.nomeJogador = kJogador;
    PreencherNomePilotos();
  }
  void TearDown() override { state::resetToProgramStart(); }

  static state::GameState::ResultadosScriptFields& resultados() { return state::shared().ResultadosScript; }

  // The round just drawn, as the shared map holds it: 13 computer times, then the player's.
  static void DefinirRodada(const std::array<std::int32_t, 14>& tempos) {
    auto& pilotos = resultados().pilotos.emplace();
    for (std::size_t i = 0; i < 13; ++i) pilotos.add(tempos[i], resultados().nomePilotos[i]);
    pilotos.add(tempos[13], state::shared().Inicio.nomeJogador);
  }

  static std::vector<std::int32_t> Tempos() {
    std::vector<std::int32_t> t;
    for (const auto& e : *resultados().pilotos) t.push_back(e.first);
    return t;
  }

  static std::vector<state::Text> Nomes() {
    std::vector<state::Text> n;
    for (const auto& e : *resultados().pilotos) n.push_back(e.second);
    return n;
  }

  // One track as the results screen walks it: the Qualify, then each round the player
  // reaches, with the player's race time of each round.
  static FimDaPista JogarPista(Campeonato& campeonato, const std::array<std::int32_t, 4>& temposDoJogador) {
    auto& tempoTotal = state::shared().AviaoMovimento.tempoTotal;
    tempoTotal = temposDoJogador[0];
    campeonato.CriarTempoPilotos();
    resultados().round14 = true;
    const auto posicoes = SemearRound14(*resultados().pilotos);
    tempoTotal = temposDoJogador[1];
    campeonato.CriarTempoPilotos();
    if (campeonato.DecidirRound14(posicoes).jogadorFora) return FimDaPista::ForaNoRound14;
    resultados().round8 = true;
    tempoTotal = temposDoJogador[2];
    campeonato.CriarTempoPilotos();
    if (campeonato.DecidirRound8().jogadorFora) return FimDaPista::ForaNoRound8;
    resultados().round4 = true;
    tempoTotal = temposDoJogador[3];
    campeonato.CriarTempoPilotos();
    campeonato.DecidirFinal4();
    return FimDaPista::Finalista;
  }

  static std::vector<std::pair<std::string, std::int32_t>> Tabela() {
    return {resultados().pilotosTabela->begin(), resultados().pilotosTabela->end()};
  }
};

}  // namespace championship::testing
