#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"

namespace plat {
class AudioSource;
class ParticleSystem;
}  // namespace plat

namespace presentation {

// The moment the aeroplane crosses the finish line: every particle effect among this
// object's children bursts (confetti over the finish arch) and the celebration plays
// when the sound effects are on, as the gates' cheers do. It rides on the line's own
// trigger volume and hears the crossing in the fixed step, after the physics step, in
// the same step as the race's referee; it changes nothing the race reads.
class FinishBurst : public plat::Behaviour {
 public:
  plat::AudioSource* celebration = nullptr;

  void start() override;
  void onTriggerEnter(plat::Collider& other) override;

 private:
  std::vector<plat::ParticleSystem*> bursts_;
};

}  // namespace presentation
