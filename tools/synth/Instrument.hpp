#pragma once

#include "Signal.hpp"

namespace synth {

// Something that plays notes. A note is held for `seconds` and may ring on
// after that; the returned samples hold all of it, tail included.
class Instrument {
 public:
  virtual ~Instrument() = default;
  virtual Signal play(double hz, double seconds, double velocity) = 0;
};

}  // namespace synth
