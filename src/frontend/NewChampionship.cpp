/*
 * Writes the pilot and fixed opening values straight into the shared state; a caller wanting
 * another track sets fase afterwards, as Game::startChampionshipAt does.
 */
#include "frontend/NewChampionship.hpp"

#include "state/GameState.hpp"

namespace frontend {

void startNewChampionship(const std::string& pilotName, const std::string& picture) {
  auto& s = state::shared();
  s.Inicio.sexo = picture;
  s.Inicio.nomeJogador = pilotName;
  s.ResultadosScript.fase = 1;
  s.ResultadosScript.tempoMin = 24000;
  s.ResultadosScript.panelTabela = true;
  s.ResultadosScript.qualify = true;
  s.ResultadosScript.cAnuncio = 0;
}

}  // namespace frontend
