/*
 * Fills in a pilot's first points and finds the points field of a track.
 */
#include "state/Pilotos.hpp"

#include <utility>

#include "state/GameState.hpp"

namespace state {

Pilotos::Pilotos(std::int32_t p, Text n) : nome(std::move(n)) {
  if (shared().ResultadosScript.fase == 1) p1 = p;
  // The other fields are still zero here, so the total is p on track 1 and 0 elsewhere.
  pTotal = p1 + p2 + p3 + p4 + p5 + p6 + p7 + p8;
}

// The pointer leads into this record: writing through it leaves pTotal as it was, and a track
// outside 1..8 gives null.
std::int32_t* Pilotos::pontosDaFase(std::int32_t fase) {
  switch (fase) {
    case 1: return &p1;
    case 2: return &p2;
    case 3: return &p3;
    case 4: return &p4;
    case 5: return &p5;
    case 6: return &p6;
    case 7: return &p7;
    case 8: return &p8;
    default: return nullptr;
  }
}

}  // namespace state
