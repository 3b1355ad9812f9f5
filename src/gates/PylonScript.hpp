#pragma once

#include "platform/core/Behaviour.hpp"

namespace plat {
class AudioSource;
}

namespace gates {

class PylonTeste;

// On every gate volume of a plain gate and of a loop gate (a loop pylon and its
// ring): judges each passage of the aeroplane, switches and lights the group's
// volumes so that a loop is flown in order (pylon, ring, pylon again), and grants
// the loop's bonuses. Penalties for the same passages are the aeroplane's.
class PylonScript : public plat::Behaviour {
 public:
  bool rodando = false;
  plat::AudioSource* comemoracao = nullptr;

  void onTriggerExit(plat::Collider& other) override;

  plat::Sequence ErrouManobra();
  plat::Sequence DesativarCollider();

 private:
  PylonTeste* grupo() const;
};

}  // namespace gates
