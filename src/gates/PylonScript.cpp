/*
 * Judges the aeroplane's exit from a gate volume, for plain gates and for loops made of a gate and
 * a ring. The tag of the volume tells a right pass from a wrong one, and the tag of its parent
 * tells which part of the gate it belongs to. A loop goes gate, ring, gate: passou in the shared
 * state marks that the first gate pass is done, and the sequences switch the volumes over between
 * the steps.
 */
#include "gates/PylonScript.hpp"

#include "gates/PylonTeste.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "state/GameState.hpp"
#include "state/Course.hpp"

namespace gates {

namespace {
constexpr double kEspera = 0.2;  // real seconds: the switching goes on while paused

// Accepts null, so a volume with no parent is handled as part of a plain gate.
bool tagged(const plat::GameObject* o, std::string_view tag) { return o != nullptr && o->compareTag(tag); }
}  // namespace

PylonTeste* PylonScript::grupo() const { return gameObject().getComponentInParent<PylonTeste>(); }

void PylonScript::onTriggerExit(plat::Collider& other) {
  if (!other.gameObject().compareTag(state::course::kPlayer)) return;
  auto& s = state::shared();
  PylonTeste* g = grupo();
  if (g == nullptr) return;  // a volume outside any gate group: content error, nothing to judge
  plat::GameObject* pai = gameObject().parent();

  if (gameObject().compareTag(state::course::kRightSide)) {
    if (tagged(pai, state::course::kLoopGate)) {
      // In a full loop the first gate pass grants nothing, the ring takes 2 from ponto and this
      // second gate pass takes 2 more, 4 in all.
      if (s.PylonScript.passou) {
        s.PylonManobra8Script.passouEmbaixo = false;
        s.PylonScript.passou = false;
        s.AviaoMovimento.ponto -= 2;
        if (s.Inicio.som && comemoracao != nullptr) comemoracao->play();
        g->FecharGrupo();
      } else {
        startSequence(ErrouManobra());
      }
    } else if (tagged(pai, state::course::kRing)) {
      // One exit starts one sequence; another during the wait would grant the ring's 2 s twice.
      if (!rodando) startSequence(DesativarCollider());
    } else {
      s.PylonScript.passou = false;
      g->FecharGrupo();
    }
  } else if (gameObject().compareTag(state::course::kWrongSide) || gameObject().compareTag(state::course::kWrongLane)) {
    // Of the three wrong passes only the one at the loop's gate adds to p here; the ring and the
    // plain gate just close and darken the group.
    if (tagged(pai, state::course::kRing)) {
      s.PylonManobra8Script.passouEmbaixo = false;
      g->setTeste(false);
      g->FecharEEscurecerGrupo();
    } else if (tagged(pai, state::course::kLoopGate)) {
      s.PylonManobra8Script.passouEmbaixo = false;
      g->setTeste(false);
      s.AviaoMovimento.p += 1;
      g->FecharEEscurecerGrupo();
    } else {
      s.PylonScript.passou = false;
      g->FecharEEscurecerGrupo();
    }
  }
}

// Runs after the first gate pass: marks the loop as begun, lights the ring and switches the gate's
// own volumes off, so that only the ring can be flown next.
plat::Sequence PylonScript::ErrouManobra() {
  co_await plat::waitRealSeconds(kEspera);
  auto& s = state::shared();
  PylonTeste* g = grupo();
  if (g == nullptr) co_return;
  s.PylonManobra8Script.passouEmbaixo = true;
  s.PylonScript.passou = true;
  g->setTeste(true);
  for (plat::BoxCollider* w : g->boxcollider) {
    plat::GameObject* pai = w->gameObject().parent();
    if (tagged(pai, state::course::kRing)) {
      PylonTeste::Brilho(pai, PylonTeste::kAceso);
      PylonTeste::Ligar(*w, true);
    } else {
      PylonTeste::Ligar(*w, false);
    }
  }
}

// Grants the ring's 2 s before the wait, then darkens the ring and switches the gate's volumes
// back on for the closing pass.
plat::Sequence PylonScript::DesativarCollider() {
  rodando = true;
  state::shared().AviaoMovimento.ponto -= 2;
  co_await plat::waitRealSeconds(kEspera);
  if (PylonTeste* g = grupo()) {
    for (plat::BoxCollider* w : g->boxcollider) {
      plat::GameObject* pai = w->gameObject().parent();
      if (tagged(pai, state::course::kRing)) {
        PylonTeste::Brilho(pai, PylonTeste::kApagado);
        PylonTeste::Ligar(*w, false);
      } else {
        PylonTeste::Ligar(*w, true);
      }
    }
  }
  // Reset even when no group was found, or this volume would ignore later passes.
  rodando = false;
}

}  // namespace gates
