#pragma once

#include <algorithm>
#include <cmath>

#include "Signal.hpp"

namespace synth {

// Falls from 1 at x = 0 to exactly 0 at x = 1, fast at first like a natural
// decay, so that a note's last sample is silence and cutting it there is clean.
inline double releaseCurve(double x) {
  if (x >= 1.0) return 0.0;
  const double floor = std::exp(-5.0);
  return (std::exp(-5.0 * x) - floor) / (1.0 - floor);
}

// Attack, decay to a sustain level, and release once the note is let go.
// Curves are smooth (raised cosine up, exponential down) so notes never click.
struct Envelope {
  double attack = 0.01;
  double decay = 0.1;
  double sustain = 0.8;
  double release = 0.08;

  // Level at time t for a note let go at `held` seconds.
  double level(double t, double held) const {
    const double gated = heldLevel(std::min(t, held));
    if (t <= held) return gated;
    return gated * releaseCurve((t - held) / release);
  }

  // How long the note sounds in all, release included.
  double length(double held) const { return held + release; }

 private:
  double heldLevel(double t) const {
    if (t < attack) return 0.5 - 0.5 * std::cos(kPi * t / attack);
    const double sinceAttack = t - attack;
    return sustain + (1.0 - sustain) * std::exp(-sinceAttack * 4.0 / decay);
  }
};

}  // namespace synth
