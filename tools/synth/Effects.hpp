#pragma once

#include "Signal.hpp"

namespace synth {

// The game's sound effects, each mastered to kPeakDb.

// A light aeroplane's four-cylinder engine and two-blade propeller at cruise,
// 2 s that loop seamlessly. Its firing rate (80 Hz) and every modulation in it
// fit a whole number of times into the loop; the game shifts its pitch 0.8 to 1.2.
Signal engineSound();
// The aeroplane hitting the water: a thump, a falling wash of spray, bubbles.
Signal splashSound();
// A startled brass stab that drops away: the crash.
Signal sustoSound();
// A short rising fanfare with bells: a manoeuvre completed.
Signal celebrationSound();
// A soft tick for buttons and toggles.
Signal clickSound();
// A round beep for each step of a countdown.
Signal countdownSound();

}  // namespace synth
