#include "presentation/FinishBurst.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/Collider.hpp"
#include "state/GameState.hpp"

namespace presentation {

void FinishBurst::start() {
  bursts_.clear();
  gameObject().getComponentsInChildren<plat::ParticleSystem>(bursts_, true);
}

void FinishBurst::onTriggerEnter(plat::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  // Each of the aeroplane's colliders crosses the line, in one step: one burst.
  if (!bursts_.empty() && bursts_.front()->isEmitting()) return;
  for (plat::ParticleSystem* burst : bursts_) burst->play();
  if (state::shared().Inicio.som && celebration != nullptr) celebration->play();
}

}  // namespace presentation
