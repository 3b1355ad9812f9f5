#pragma once

#include <vector>

#include "platform/anim/EvaluationList.hpp"

namespace plat {

class Animated;
class ParticleSystem;
class Time;

// The frame's evaluation point: after every late update, each enabled animation and
// state machine advances and poses its objects (firing its events), then each
// particle system simulates, so that particles leave from where the animations and
// behaviours put their emitters. Components join while active and enabled.
class AnimationSystem {
 public:
  AnimationSystem();

  void add(Animated& animated) { animated_.add(animated); }
  void remove(Animated& animated) { animated_.remove(animated); }
  void add(ParticleSystem& particles) { particles_.add(particles); }
  void remove(ParticleSystem& particles) { particles_.remove(particles); }

  void evaluate(const Time& time);

  // The live particle systems, for the renderer.
  const std::vector<ParticleSystem*>& particleSystems() const { return particles_.items(); }
  std::size_t animatedCount() const { return animated_.items().size(); }

 private:
  EvaluationList<Animated> animated_;
  EvaluationList<ParticleSystem> particles_;
};

}  // namespace plat
