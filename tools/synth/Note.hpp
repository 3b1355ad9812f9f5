#pragma once

namespace synth {

// One note of a part: when it starts and how long it is held, in beats.
struct Note {
  double beat = 0.0;
  double beats = 1.0;
  double midi = 60.0;
  double velocity = 1.0;
};

}  // namespace synth
