#pragma once

#include "Instrument.hpp"
#include "Noise.hpp"

namespace synth {

// A soft bass drum: a falling sine with a little beater click. Ignores pitch
// and length.
class KickDrum : public Instrument {
 public:
  explicit KickDrum(std::uint64_t seed) : noise_(seed) {}

  Signal play(double hz, double seconds, double velocity) override;

 private:
  Noise noise_;
};

}  // namespace synth
