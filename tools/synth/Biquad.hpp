#pragma once

#include "BiquadCoefficients.hpp"

namespace synth {

// One second-order filter section with its state (transposed direct form II).
class Biquad {
 public:
  explicit Biquad(const BiquadCoefficients& c) : c_(c) {}

  // New coefficients, same state: lets a sweep move the corner without a click.
  void retune(const BiquadCoefficients& c) { c_ = c; }

  double process(double x) {
    const double y = c_.b0 * x + z1_;
    z1_ = c_.b1 * x - c_.a1 * y + z2_;
    z2_ = c_.b2 * x - c_.a2 * y;
    return y;
  }

 private:
  BiquadCoefficients c_;
  double z1_ = 0.0;
  double z2_ = 0.0;
};

}  // namespace synth
