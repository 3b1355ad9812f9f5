#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "championship/Pistas.hpp"
#include "championship/ResultadoRound14.hpp"
#include "championship/ResultadoRound8.hpp"
#include "championship/Semeadura.hpp"
#include "championship/TemposPilotos.hpp"
#include "state/Text.hpp"

namespace plat {
class Random;
}

namespace championship {

// The championship rules that the results screen applies after each of the
// player's races: the computer pilots' round times, the pair decisions and the
// points of the track. It works on the shared championship fields and keeps the
// screen's own drawing state, so the screen owns one for as long as it is open.
// Pilots are named by their texts, as the screen's slots show them.
class Campeonato {
 public:
  static constexpr std::int32_t kPilotosComputador = static_cast<std::int32_t>(kPosicoesRound14) - 1;
  static constexpr std::int32_t kTempoDesclassificado = 59000;

  explicit Campeonato(plat::Random& random);

  // Draws every computer pilot's round time into `pilotos` and enters the player's.
  // With no round flag set it is the Qualify draw of the track; otherwise each
  // pilot's time follows from his previous one, and the round flags are cleared.
  void CriarTempoPilotos();

  // Draws `x` again until it differs from every time in `dic` and from the player's
  // race time. An empty `dic` is not compared at all, not even with the player's time.
  void VerificadorRepitida(const TemposPilotos& dic);

  // Names the `n` fastest of the round times `v` in `derrotados` and awards them the
  // scale of their group: 6 (starts the track's `pilotosTabela`), 4 or 8.
  void ListaDerrotados(std::vector<std::int32_t> v, std::size_t n);

  // After the Round-of-14 draw, with the fourteen names in position order: fills
  // `r8` (winners, then the best loser, then ordered by time) and awards the six
  // other losers; when the player is out, the eight of `r8` get their points too.
  ResultadoRound14 DecidirRound14(const std::array<state::Text, kPosicoesRound14>& posicoes);

  // After the Round-of-8 draw: fills `r4` and awards the four losers; when the
  // player is out, the four winners get the finalists' points.
  ResultadoRound8 DecidirRound8();

  // After the Final-4 draw: ranks `r4` by time into `f4` and awards 15, 12, 9, 7.
  const std::array<state::Text, 4>& DecidirFinal4();

  std::int32_t tempoMax() const { return tempoMax_; }
  std::int32_t x() const { return x_; }
  const std::vector<state::Text>& derrotados() const { return derrotados_; }

 private:
  void SorteioQualify(TemposPilotos& dic);
  void SorteioSeguinte(TemposPilotos& dic);

  plat::Random& random_;
  std::int32_t tempoMax_ = kLimiteQualifyAoAbrir;
  std::int32_t x_ = 0;
  std::vector<state::Text> derrotados_;
};

}  // namespace championship
