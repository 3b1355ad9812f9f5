#pragma once

namespace autopilot {

// How the autopilot flies a track.
//  - Clean: every gate on its correct side and lane, every manoeuvre flown.
//  - Sloppy: on purpose, one gate too high (wrong side), one in the wrong lane, the
//    first loop skipped and the first figure eight failed (its lower circle too big,
//    so it leaves through the wrong side of the lower ring).
//  - Crash: dives into the water before the second gate.
//  - Wander: climbs out of the top of the course after the first gate and stays out.
enum class Profile { Clean, Sloppy, Crash, Wander };

}  // namespace autopilot
