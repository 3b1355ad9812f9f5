#pragma once

#include <cstdint>
#include <optional>

namespace championship {

// The Qualify draw of a track gives each computer pilot a time from `tempoMin` up to
// but not including `limiteSuperior`.
struct JanelaQualify {
  std::int32_t tempoMin;
  std::int32_t limiteSuperior;
};

inline constexpr std::int32_t kPrimeiraPista = 1;
inline constexpr std::int32_t kUltimaPista = 8;
// The upper bound the results screen opens with, before any draw: track 1's.
inline constexpr std::int32_t kLimiteQualifyAoAbrir = 31001;

// The window of tracks 1 to 8; none for any other `fase`.
std::optional<JanelaQualify> JanelaDaPista(std::int32_t fase);

// The upper bound of a Qualify draw on this track. A `fase` outside 1 to 8 (only a
// damaged state could hold one) keeps the bound the results screen opens with.
std::int32_t LimiteSuperiorQualify(std::int32_t fase);

// After the standings of tracks 1 to 7: the next track and its `tempoMin`.
// Any other `fase` stays as it is.
void AvancarPista();

}  // namespace championship
