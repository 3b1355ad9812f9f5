/*
 * Judges the aeroplane's exit from each volume of a figure-eight gate and switches the group's
 * volumes so that the next step is the one that counts. The script sits on the single volumes, so
 * progress through the figure is kept in the shared state, where jaPassou says that the lower ring
 * has been flown once. onTriggerExit() decides at once, and the two sequences do the switching
 * after a short wait in real time.
 */
#include "gates/PylonManobra8Script.hpp"

#include "gates/PylonTeste.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "state/GameState.hpp"
#include "state/Course.hpp"

namespace gates {

namespace {
constexpr double kEsperaArmar = 0.1;  // real seconds
constexpr double kEsperaAnel = 0.2;   // real seconds
}  // namespace

PylonTeste* PylonManobra8Script::grupo() const { return gameObject().getComponentInParent<PylonTeste>(); }

// A full figure runs pylon, lower ring, upper ring, lower ring, pylon. The first pylon pass only
// arms the rings, each ring takes 2 from ponto and the last pylon pass takes 2 more, so ponto
// falls by 8 in all.
void PylonManobra8Script::onTriggerExit(plat::Collider& other) {
  if (!other.gameObject().compareTag(state::course::kPlayer)) return;
  auto& s = state::shared();
  PylonTeste* g = grupo();
  if (g == nullptr) return;
  plat::GameObject* pai = gameObject().parent();

  if (gameObject().compareTag(state::course::kRightSide)) {
    if (pai == circuloBaixo) {
      // Keeps a second exit from this volume during the wait from granting the 2 s again.
      if (!rodando) startSequence(DesativarCollider(true));
    } else if (pai == circuloAlto) {
      if (!rodando) startSequence(DesativarCollider(false));
    } else if (s.PylonManobra8Script.jaPassou) {
      s.AviaoMovimento.ponto -= 2;
      s.PylonManobra8Script.passouEmbaixo = false;
      s.PylonManobra8Script.jaPassou = false;
      if (s.Inicio.som && comemoracao != nullptr) comemoracao->play();
      g->FecharGrupo();
    } else {
      startSequence(ErrouManobra());
    }
  } else if (gameObject().compareTag(state::course::kWrongSide) || gameObject().compareTag(state::course::kWrongLane)) {
    // The penalty falls only on a pylon volume before the first ring is done. It has to be decided
    // before jaPassou is cleared on the next line.
    if (pai != circuloAlto && pai != circuloBaixo && !s.PylonManobra8Script.jaPassou) s.AviaoMovimento.p += 1;
    s.PylonManobra8Script.jaPassou = false;
    s.PylonManobra8Script.passouEmbaixo = false;
    g->setTeste(false);
    g->FecharEEscurecerGrupo();
  }
}

// Runs after the first pylon pass: lights the lower ring and leaves its volumes as the only ones
// switched on.
plat::Sequence PylonManobra8Script::ErrouManobra() {
  co_await plat::waitRealSeconds(kEsperaArmar);
  PylonTeste* g = grupo();
  if (g == nullptr) co_return;
  auto& s = state::shared();
  for (plat::BoxCollider* w : g->boxcollider) {
    plat::GameObject* pai = w->gameObject().parent();
    if (pai == circuloBaixo) {
      PylonTeste::Brilho(pai, PylonTeste::kAceso);
      PylonTeste::Ligar(*w, true);
    } else {
      s.PylonManobra8Script.passouEmbaixo = true;
      g->setTeste(true);
      PylonTeste::Ligar(*w, false);
    }
  }
}

// Grants the ring's 2 s at once, then moves the light on after the wait. The upper ring leads back
// to the lower one; the lower ring leads to the upper one the first time and to the pylons the
// second.
plat::Sequence PylonManobra8Script::DesativarCollider(bool anelBaixo) {
  rodando = true;
  state::shared().AviaoMovimento.ponto -= 2;
  co_await plat::waitRealSeconds(kEsperaAnel);
  auto& s = state::shared();
  // The group is looked up again after the wait, and without one only rodando is reset.
  if (PylonTeste* g = grupo()) {
    if (!anelBaixo) {
      for (plat::BoxCollider* w : g->boxcollider) {
        plat::GameObject* pai = w->gameObject().parent();
        const bool baixo = pai == circuloBaixo;
        PylonTeste::Brilho(pai, baixo ? PylonTeste::kAceso : PylonTeste::kApagado);
        PylonTeste::Ligar(*w, baixo);
      }
    } else if (s.PylonManobra8Script.jaPassou) {
      for (plat::BoxCollider* w : g->boxcollider) {
        plat::GameObject* pai = w->gameObject().parent();
        if (pai == circuloAlto || pai == circuloBaixo) {
          PylonTeste::Brilho(pai, PylonTeste::kApagado);
          PylonTeste::Ligar(*w, false);
        } else {
          // What is not a ring belongs to the pylons, which are switched back on for the closing
          // pass.
          PylonTeste::Ligar(*w, true);
        }
      }
    } else {
      for (plat::BoxCollider* w : g->boxcollider) {
        plat::GameObject* pai = w->gameObject().parent();
        const bool alto = pai == circuloAlto;
        PylonTeste::Brilho(pai, alto ? PylonTeste::kAceso : PylonTeste::kApagado);
        PylonTeste::Ligar(*w, alto);
      }
      // Set only after the choice above, so that the next pass of the lower ring takes the other
      // branch.
      s.PylonManobra8Script.jaPassou = true;
    }
  }
  rodando = false;
}

}  // namespace gates
