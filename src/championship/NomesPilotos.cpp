/*
 * Copies the fixed computer pilots' names into the shared championship state, position by
 * position, replacing what was there.
 */
#include "championship/NomesPilotos.hpp"

#include <string>

#include "state/GameState.hpp"

namespace championship {

void PreencherNomePilotos() {
  auto& nomes = state::shared().ResultadosScript.nomePilotos;
  for (std::size_t i = 0; i < nomes.size(); ++i) nomes[i] = std::string(kNomesPilotosComputador[i]);
}

}  // namespace championship
