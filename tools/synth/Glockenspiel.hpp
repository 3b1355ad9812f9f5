#pragma once

#include "Instrument.hpp"

namespace synth {

// Struck metal bars: a few inharmonic partials that ring and fade on their
// own; letting go of the note only damps what is left.
class Glockenspiel : public Instrument {
 public:
  Signal play(double hz, double seconds, double velocity) override;
};

}  // namespace synth
