#pragma once

#include "Envelope.hpp"
#include "Instrument.hpp"

namespace synth {

// A brass voice: a sawtooth-like harmonic series whose brightness follows its
// loudness, with the short "blat" of a lip attack. It may fall off in pitch at
// the end, as a player dropping the note.
class Brass : public Instrument {
 public:
  struct Fall {
    double startSeconds = 0.0;
    double seconds = 0.0;
    double semitones = 0.0;
    double shakeHz = 0.0;  // a wobble during the fall
    double shakeSemitones = 0.0;
  };

  Brass() = default;
  explicit Brass(const Fall& fall) : fall_(fall) {}

  Signal play(double hz, double seconds, double velocity) override;

 private:
  double pitchOffset(double t) const;

  Fall fall_;
  Envelope envelope_{0.025, 0.14, 0.78, 0.12};
};

}  // namespace synth
