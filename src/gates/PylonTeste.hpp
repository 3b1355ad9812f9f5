#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"

namespace plat {
class BoxCollider;
class GameObject;
}  // namespace plat

namespace gates {

// The collider switch on a gate group's root: it collects the group's gate volumes,
// starts the ring volumes switched off (a manoeuvre is flown only once armed), holds
// the armed-manoeuvre flag, and closes an armed group when the aeroplane is charged
// for skipping a manoeuvre or for too many failed ones.
class PylonTeste : public plat::Behaviour {
 public:
  static constexpr float kApagado = 0.7f;  // the brightness of a dimmed pylon or ring
  static constexpr float kAceso = 1.0f;    // the ring to fly next

  std::vector<plat::BoxCollider*> boxcollider;

  void start() override;
  void update() override;

  // The armed-manoeuvre flag. The update watches for the penalties only while it is
  // set, so unarmed the script is left out of the frame's updates.
  bool teste() const { return teste_; }
  void setTeste(bool armado);

  // Switches every volume of the group off.
  void FecharGrupo();
  // Dims the pylon or ring of every volume, then switches the volume off.
  void FecharEEscurecerGrupo();

  // A volume's object is shown or hidden to switch it on or off.
  static void Ligar(plat::BoxCollider& volume, bool ligado);
  // Sets "_Brightness" on the object's own material copy; objects without a
  // renderer are left alone.
  static void Brilho(plat::GameObject* objeto, float brilho);

 private:
  bool teste_ = false;
};

}  // namespace gates
