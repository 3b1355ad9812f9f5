#pragma once

#include <array>
#include <cstdint>

namespace championship {

// Points of a group of pilots; index 0 goes to the fastest of the group.
inline constexpr std::array<std::int32_t, 6> kPontosPerdedoresRound14{2, 1, 0, 0, 0, 0};
inline constexpr std::array<std::int32_t, 4> kPontosPerdedoresRound8{6, 5, 4, 3};
inline constexpr std::array<std::int32_t, 4> kPontosFinal4{15, 12, 9, 7};
// When the player goes out in the Round of 14 the eight still racing take the places
// that remained, finalists' points included.
inline constexpr std::array<std::int32_t, 8> kPontosRound8SemFinal{15, 12, 9, 7, 6, 5, 4, 3};

}  // namespace championship
