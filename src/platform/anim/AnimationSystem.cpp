/*
 * Evaluates the animated components that are not at rest, even when deltaTime is zero, then
 * simulates the particle systems if deltaTime is above zero.
 */
#include "platform/anim/AnimationSystem.hpp"

#include "platform/anim/Animated.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace plat {

AnimationSystem::AnimationSystem() : animated_(256), particles_(64) {}

void AnimationSystem::evaluate(const Time& time) {
  animated_.forEach([&](Animated& a) {
    if (!a.atRest()) a.evaluate(time);
  });
  const float dt = time.deltaTime();
  if (dt > 0.0f) particles_.forEach([&](ParticleSystem& p) { p.simulate(dt); });
}

}  // namespace plat
