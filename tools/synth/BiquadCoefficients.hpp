#pragma once

namespace synth {

// Second-order filter coefficients (the usual audio-EQ cookbook forms),
// normalised so that a0 is 1.
struct BiquadCoefficients {
  double b0 = 1.0;
  double b1 = 0.0;
  double b2 = 0.0;
  double a1 = 0.0;
  double a2 = 0.0;

  static BiquadCoefficients lowPass(double hz, double q);
  static BiquadCoefficients highPass(double hz, double q);
  // Band pass with 0 dB gain at the centre.
  static BiquadCoefficients bandPass(double hz, double q);
};

}  // namespace synth
