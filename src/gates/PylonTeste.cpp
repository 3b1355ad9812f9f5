/*
 * Gathers the box colliders under the group's root at start and switches them by activating or
 * deactivating the objects that hold them. The closing methods walk that stored list, so they do
 * nothing until start has filled it. While the manoeuvre flag is set, each update looks at the
 * aeroplane's shared penalty flags and closes the group when one is up.
 */
#include "gates/PylonTeste.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/components/MeshRenderer.hpp"
#include "state/GameState.hpp"
#include "state/Course.hpp"

namespace gates {

void PylonTeste::start() {
  boxcollider.clear();
  gameObject().getComponentsInChildren<plat::BoxCollider>(boxcollider);
  for (plat::BoxCollider* v : boxcollider) {
    plat::GameObject* parent = v->gameObject().parent();
    // Brilho lights and dims these in play: their own materials are made now, with the
    // race, rather than in the frame a gate first changes.
    if (auto* r = parent != nullptr ? parent->getComponent<plat::MeshRenderer>() : nullptr) r->material();
    if (parent != nullptr && parent->compareTag(state::course::kRing)) Ligar(*v, false);
  }
  setHookIdle(plat::kUpdateHook, !teste_);
}

void PylonTeste::update() {
  const auto& a = state::shared().AviaoMovimento;
  if (teste_ && (a.penalidade3 || a.penalidade4)) {
    // Disarming also idles the update hook, so a penalty flag that stays up closes the group once
    // per arming, not in every frame.
    setTeste(false);
    FecharGrupo();
  }
}

void PylonTeste::setTeste(bool armado) {
  teste_ = armado;
  setHookIdle(plat::kUpdateHook, !armado);
}

void PylonTeste::FecharGrupo() {
  for (plat::BoxCollider* v : boxcollider) Ligar(*v, false);
}

void PylonTeste::FecharEEscurecerGrupo() {
  for (plat::BoxCollider* v : boxcollider) {
    Brilho(v->gameObject().parent(), kApagado);
    Ligar(*v, false);
  }
}

void PylonTeste::Ligar(plat::BoxCollider& volume, bool ligado) { volume.gameObject().setActive(ligado); }

void PylonTeste::Brilho(plat::GameObject* objeto, float brilho) {
  if (objeto == nullptr) return;
  if (auto* r = objeto->getComponent<plat::MeshRenderer>()) r->material().setFloat(plat::Material::kBrightness, brilho);
}

}  // namespace gates
