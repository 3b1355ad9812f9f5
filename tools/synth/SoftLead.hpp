#pragma once

#include "Envelope.hpp"
#include "Instrument.hpp"

namespace synth {

// The tune's voice: a mellow reed-like tone with a slight scoop into each note
// and a vibrato that grows on long notes.
class SoftLead : public Instrument {
 public:
  Signal play(double hz, double seconds, double velocity) override;

 private:
  Envelope envelope_{0.012, 0.15, 0.7, 0.09};
};

}  // namespace synth
