#pragma once

#include <cmath>
#include <span>

namespace synth {

// The sum over k = 1..n of amplitudes[k-1] * sin(k * phase), by the Chebyshev
// recurrence: one sine and one cosine per sample whatever the number of
// harmonics, and band-limited as long as the caller stops below Nyquist.
inline double harmonicSum(double phase, std::span<const double> amplitudes) {
  const double s1 = std::sin(phase);
  const double twoCos = 2.0 * std::cos(phase);
  double previous = 0.0;  // sin(0 * phase)
  double current = s1;    // sin(1 * phase)
  double sum = 0.0;
  for (double a : amplitudes) {
    sum += a * current;
    const double next = twoCos * current - previous;
    previous = current;
    current = next;
  }
  return sum;
}

// How many harmonics of hz stay below the given ceiling (at least one).
inline int harmonicsBelow(double hz, double ceilingHz) {
  const int n = static_cast<int>(ceilingHz / hz);
  return n < 1 ? 1 : n;
}

}  // namespace synth
