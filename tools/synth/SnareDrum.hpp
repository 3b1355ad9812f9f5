#pragma once

#include "Instrument.hpp"
#include "Noise.hpp"

namespace synth {

// A light snare: a short drum tone under a burst of filtered noise. Ignores
// pitch and length.
class SnareDrum : public Instrument {
 public:
  explicit SnareDrum(std::uint64_t seed) : noise_(seed) {}

  Signal play(double hz, double seconds, double velocity) override;

 private:
  Noise noise_;
};

}  // namespace synth
