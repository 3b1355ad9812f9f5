/*
 * Turns a corner frequency and a Q into the five numbers a Biquad runs on. Each public maker takes
 * the cosine and alpha of its corner from prewarp, sets its own b terms over the same denominator,
 * and has normalised divide them all by a0.
 */
#include "BiquadCoefficients.hpp"

#include <algorithm>
#include <cmath>

#include "Signal.hpp"

namespace synth {
namespace {

struct Prewarp {
  double cosW;
  double alpha;
};

// q must be above zero, since alpha divides by it; alpha is then positive and a0, 1 + alpha,
// cannot be zero.
Prewarp prewarp(double hz, double q) {
  // Keep the corner below Nyquist so that a sweeping filter never folds over.
  const double limited = std::clamp(hz, 10.0, kSampleRate * 0.45);
  const double w = kTwoPi * limited / kSampleRate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}

BiquadCoefficients normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

}  // namespace

BiquadCoefficients BiquadCoefficients::lowPass(double hz, double q) {
  const auto [c, alpha] = prewarp(hz, q);
  return normalised((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

BiquadCoefficients BiquadCoefficients::highPass(double hz, double q) {
  const auto [c, alpha] = prewarp(hz, q);
  return normalised((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c,
                    1.0 - alpha);
}

BiquadCoefficients BiquadCoefficients::bandPass(double hz, double q) {
  const auto [c, alpha] = prewarp(hz, q);
  return normalised(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

}  // namespace synth
