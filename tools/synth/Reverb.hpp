#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace synth {

// A small room: four damped feedback combs in parallel, then two all-pass
// diffusers (the Schroeder and Moorer layout). Returns the wet signal only.
class Reverb {
 public:
  // decay: comb feedback (0.7 small room to 0.85 hall); damping: how much
  // each pass darkens the tail (0 bright, 1 dull).
  Reverb(double decay, double damping);

  double process(double x);

 private:
  struct Comb {
    std::vector<double> line;
    std::size_t at = 0;
    double lowPassed = 0.0;
  };
  struct AllPass {
    std::vector<double> line;
    std::size_t at = 0;
  };

  std::array<Comb, 4> combs_;
  std::array<AllPass, 2> allPasses_;
  double decay_;
  double damping_;
};

}  // namespace synth
