#pragma once

#include "platform/core/Behaviour.hpp"

namespace plat {
class AudioSource;
class GameObject;
}  // namespace plat

namespace gates {

class PylonTeste;

// On every gate volume of a figure-eight gate: pylon, lower ring, upper ring, lower
// ring again, pylon again; lights the ring to fly next and grants 2 s a ring and
// 2 s for the completion. The rings are known by reference, not by tag.
class PylonManobra8Script : public plat::Behaviour {
 public:
  plat::GameObject* circuloBaixo = nullptr;
  plat::GameObject* circuloAlto = nullptr;
  bool rodando = false;
  plat::AudioSource* comemoracao = nullptr;

  void onTriggerExit(plat::Collider& other) override;

  plat::Sequence ErrouManobra();
  plat::Sequence DesativarCollider(bool anelBaixo);

 private:
  PylonTeste* grupo() const;
};

}  // namespace gates
