#pragma once

#include "Instrument.hpp"

namespace synth {

// A plucked string built from decaying harmonics: bright at the pluck, mellow
// as the upper partials die first. Exactly in tune, so chords do not beat.
class PluckedString : public Instrument {
 public:
  struct Tone {
    double pluckPosition;  // fraction of the string from the bridge: sets the spectrum's notches
    double ringSeconds;    // decay time of the fundamental at 220 Hz
    double upperDamping;   // how much faster each higher harmonic dies
    double brightnessHz;   // harmonics above this are rolled off
    double muteSeconds;    // how quickly the string is damped when let go
  };

  explicit PluckedString(const Tone& tone) : tone_(tone) {}

  Signal play(double hz, double seconds, double velocity) override;

 private:
  Tone tone_;
};

}  // namespace synth
