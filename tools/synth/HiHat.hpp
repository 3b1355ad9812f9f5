#pragma once

#include "Instrument.hpp"
#include "Noise.hpp"

namespace synth {

// High filtered noise: a closed hat with a short decay, a cymbal with a long one.
// Ignores pitch and length.
class HiHat : public Instrument {
 public:
  HiHat(std::uint64_t seed, double decaySeconds, double cornerHz)
      : noise_(seed), decaySeconds_(decaySeconds), cornerHz_(cornerHz) {}

  Signal play(double hz, double seconds, double velocity) override;

 private:
  Noise noise_;
  double decaySeconds_;
  double cornerHz_;
};

}  // namespace synth
