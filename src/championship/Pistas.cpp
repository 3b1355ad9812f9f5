/*
 * Holds the Qualify time window of each track and moves the shared state on to the next one.
 */
#include "championship/Pistas.hpp"

#include <array>

#include "state/GameState.hpp"

namespace championship {

namespace {

constexpr std::array<JanelaQualify, 8> kJanelas{{
    {24000, 31001},
    {26000, 33001},
    {25000, 32001},
    {25000, 32001},
    {25000, 32001},
    {25000, 32001},
    {25000, 35001},
    {26000, 36001},
}};

}  // namespace

std::optional<JanelaQualify> JanelaDaPista(std::int32_t fase) {
  if (fase < kPrimeiraPista || fase > kUltimaPista) return std::nullopt;
  return kJanelas[static_cast<std::size_t>(fase - kPrimeiraPista)];
}

std::int32_t LimiteSuperiorQualify(std::int32_t fase) {
  const auto janela = JanelaDaPista(fase);
  return janela ? janela->limiteSuperior : kLimiteQualifyAoAbrir;
}

void AvancarPista() {
  auto& r = state::shared().ResultadosScript;
  // Stopping at track 8 keeps the incremented number within the table, so the lookup below has a
  // value: track 1 becomes 2 with tempoMin 26000.
  if (r.fase < kPrimeiraPista || r.fase >= kUltimaPista) return;
  ++r.fase;
  r.tempoMin = JanelaDaPista(r.fase)->tempoMin;
}

}  // namespace championship
