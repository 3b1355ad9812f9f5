#pragma once

#include <cstdint>

namespace race {

// How a gate volume is told apart: its tag.
enum class GateVolumeKind { Correct, WrongSide, WrongLane };

// What leaving one gate volume costs the aeroplane.
struct PenaltyCharge {
  std::int32_t seconds = 0;       // added to AviaoMovimento.ponto
  std::int32_t failed = 0;        // added to AviaoMovimento.p
  bool wrongSide = false;         // penalidade1
  bool wrongLane = false;         // penalidade2
  bool skippedManoeuvre = false;  // penalidade3
  bool wrongManoeuvreVolume = false;  // penalidade5
  bool clearsPending = false;     // PylonManobra8Script.passouEmbaixo becomes false
};

// The course's penalty table. `manoeuvre`: the volume belongs to a ring or a manoeuvre
// pylon; `pending`: a manoeuvre is armed and not completed. A plain pylon passed while a
// manoeuvre is pending is charged 3 s more for the skipped manoeuvre.
PenaltyCharge chargeFor(GateVolumeKind kind, bool manoeuvre, bool pending);

// Failed or skipped manoeuvres that bring the 10 s charge: 3 on the last two tracks.
std::int32_t failedManoeuvreThreshold(std::int32_t fase);

constexpr std::int32_t kTooManyFailedSeconds = 10;

}  // namespace race
