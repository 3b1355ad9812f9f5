/*
 * Turns dry samples into wet ones through ring buffers that keep their contents and positions
 * between calls, so samples must arrive in order and each separate signal needs its own Reverb.
 */
#include "Reverb.hpp"

namespace synth {
namespace {

// Mutually prime lengths (in samples at 22050 Hz) so that the echoes never line up.
constexpr std::array<std::size_t, 4> kCombLengths{557, 593, 641, 677};
constexpr std::array<std::size_t, 2> kAllPassLengths{277, 211};
constexpr double kAllPassFeedback = 0.5;

}  // namespace

Reverb::Reverb(double decay, double damping) : decay_(decay), damping_(damping) {
  for (std::size_t i = 0; i < combs_.size(); ++i) combs_[i].line.assign(kCombLengths[i], 0.0);
  for (std::size_t i = 0; i < allPasses_.size(); ++i)
    allPasses_[i].line.assign(kAllPassLengths[i], 0.0);
}

double Reverb::process(double x) {
  double wet = 0.0;
  for (Comb& c : combs_) {
    const double delayed = c.line[c.at];
    c.lowPassed = delayed * (1.0 - damping_) + c.lowPassed * damping_;
    // The low-passed echo is what feeds back, so highs fade faster with each trip round the line.
    c.line[c.at] = x + c.lowPassed * decay_;
    c.at = (c.at + 1) % c.line.size();
    // The oldest sample goes out, so the first echo comes after 557 samples, about 25 ms.
    wet += delayed;
  }
  wet *= 0.25;
  for (AllPass& a : allPasses_) {
    const double delayed = a.line[a.at];
    a.line[a.at] = wet + delayed * kAllPassFeedback;
    a.at = (a.at + 1) % a.line.size();
    wet = delayed - wet;
  }
  return wet;
}

}  // namespace synth
