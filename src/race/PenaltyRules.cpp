/*
 * Sets the price of one gate volume from its kind and two flags; a manoeuvre volume costs 0 or 3
 * s, while a plain pylon also settles a pending manoeuvre.
 */
#include "race/PenaltyRules.hpp"

namespace race {

PenaltyCharge chargeFor(GateVolumeKind kind, bool manoeuvre, bool pending) {
  PenaltyCharge c;
  if (kind == GateVolumeKind::Correct) {
    if (!manoeuvre && pending) {
      c.seconds = 3;
      c.failed = 1;
      c.skippedManoeuvre = true;
      c.clearsPending = true;
    }
    return c;
  }
  if (manoeuvre) {
    c.seconds = 3;
    c.wrongManoeuvreVolume = true;
    return c;
  }
  const bool side = kind == GateVolumeKind::WrongSide;
  c.seconds = side ? 1 : 2;
  c.wrongSide = side;
  c.wrongLane = !side;
  if (pending) {
    // Wrong side while pending: 1 + 3 = 4 s; wrong lane: 2 + 3 = 5 s.
    c.seconds += 3;
    c.failed = 1;
    c.skippedManoeuvre = true;
    c.clearsPending = true;
  }
  return c;
}

std::int32_t failedManoeuvreThreshold(std::int32_t fase) { return (fase == 7 || fase == 8) ? 3 : 2; }

}  // namespace race
