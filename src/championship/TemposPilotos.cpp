/*
 * Looks up a round's times both ways: by name with a scan that stops at the first match, by time
 * through the map's key.
 */
#include "championship/TemposPilotos.hpp"

namespace championship {

std::optional<std::int32_t> TempoDoPiloto(const TemposPilotos& pilotos, const state::Text& nome) {
  for (const auto& [tempo, piloto] : pilotos)
    if (piloto == nome) return tempo;
  return std::nullopt;
}

state::Text PilotoDoTempo(const TemposPilotos& pilotos, std::int32_t tempo) {
  const state::Text* nome = pilotos.find(tempo);
  return nome ? *nome : state::Text{};
}

}  // namespace championship
