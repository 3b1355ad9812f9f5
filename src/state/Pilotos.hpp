#pragma once

#include <cstdint>
#include <string>

#include "state/Text.hpp"

namespace state {

// One pilot's championship record: points per track and their total.
struct Pilotos {
  Text nome;
  std::int32_t p1 = 0;
  std::int32_t p2 = 0;
  std::int32_t p3 = 0;
  std::int32_t p4 = 0;
  std::int32_t p5 = 0;
  std::int32_t p6 = 0;
  std::int32_t p7 = 0;
  std::int32_t p8 = 0;
  std::int32_t pTotal = 0;

  Pilotos() = default;
  // The championship's only constructor: on track 1 the points go into p1; on any
  // other track they are ignored (it is only ever used on track 1).
  Pilotos(std::int32_t p, Text n);

  // Points of track 1..8; any other track has none.
  std::int32_t* pontosDaFase(std::int32_t fase);

  bool operator==(const Pilotos&) const = default;
};

}  // namespace state
