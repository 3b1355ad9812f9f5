// The aeroplane as the race's referee: the clock, what leaving each kind of volume
// means, the out-of-limits countdown and the water crash.
#include <cmath>
#include <string>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/ui/Text.hpp"
#include "race/AviaoMovimento.hpp"
#include "race/PenaltyRules.hpp"
#include "state/GameState.hpp"

namespace race {

namespace {
// A light red: it reads on the navy panel (4.5:1 and more) and still says "failed".
const glm::vec4 kVermelho{1.0f, 0.5f, 0.45f, 1.0f};

// A gate volume's own tag says how it was passed; its parent's tag says whether it belongs to a
// manoeuvre. A volume without a parent does not.
bool manobra(const plat::GameObject* pai) {
  return pai != nullptr &&
         (pai->compareTag("Circulo") || pai->compareTag("PilaoManobraLoop") || pai->compareTag("PilaoManobra8"));
}

void avancarSegundo(std::int32_t& sec, std::int32_t& min) {
  sec += 1;
  if (sec == 60) {
    sec = 0;
    min += 1;
  }
}
}  // namespace

// Adds the frame's time in milliseconds. The carry into seconds is made on the next call, before
// adding, so mil may stand above 999 between frames.
void AviaoMovimento::Contador() {
  auto& a = state::shared().AviaoMovimento;
  if (a.mil > 998.0f) {
    avancarSegundo(a.sec, a.min);
    a.mil = 0.0f;
  }
  a.mil += engine().time().deltaTime() * 1000.0f;
}

// Makes the carry left pending when the clock stops, as Contador is no longer called by then: 0:59
// with mil at 1005 becomes 1:00 and 0. It must run before FimTempo writes the time.
void AviaoMovimento::tiqueFinal() {
  auto& a = state::shared().AviaoMovimento;
  if (a.mil >= 999.0f) {
    avancarSegundo(a.sec, a.min);
    a.mil = 0.0f;
  }
}

// Fills the result texts of an unfinished run. FimTempo(true) returns before it reaches them, so
// these words stay.
void AviaoMovimento::naoTerminou() {
  const std::string dnf = "Did Not Finished";
  for (plat::Text* t : {tempoPenalty, tempoFinal,
                        tempoPen != nullptr ? tempoPen->getComponentInChildren<plat::Text>(true) : nullptr}) {
    if (t == nullptr) continue;
    t->colour = kVermelho;
    t->text = dnf;
  }
}

// Shared by the finish, the limit countdown and the water crash. Setting gameOver stops the clock,
// the steering and the race texts; the count of failed manoeuvres starts again from 0.
void AviaoMovimento::fimDeCorrida() {
  auto& a = state::shared().AviaoMovimento;
  if (plat::ParticleSystem* trilha = a.pF.get()) trilha->stop();
  a.p = 0;
  a.gameOver = true;
  // A run that is over cannot be paused: Escape and the pause button go with it.
  if (pause != nullptr) pause->setActive(false);
}

// The first race's tutorial is read before the race goes on: the race waits, as in
// pause (frozen at once, the engine quiet), until the panel is closed, which resumes.
void AviaoMovimento::esperarTutorial() {
  auto& s = state::shared();
  // This flag also holds back the fade-in in update, which would otherwise raise the volume set to
  // 0 below.
  s.PauseScript.pausado = true;
  if (plat::AudioSource* motor = s.AviaoMovimento.audioSrc.get()) motor->setVolume(0.0f);
  engine().time().setTimeScale(0.0f);
}

// Judges the volume just left by object, by parent or by tag. The tests are separate, not a chain,
// so the failed-manoeuvre check below runs whichever volume it was.
void AviaoMovimento::onTriggerExit(plat::Collider& other) {
  auto& s = state::shared();
  plat::GameObject& v = other.gameObject();
  plat::GameObject* pai = v.parent();

  if (&v == inicio && inicio != nullptr) {
    if (tempo != nullptr) tempo->setActive(true);
    if (tempoPen != nullptr) tempoPen->setActive(true);
    s.CameraScript.animCamera = true;
    s.AviaoMovimento.velocidade = 160.0f;
    if (limiteInicio != nullptr) limiteInicio->setEnabled(true);
    // The start box is switched off once passed, so that crossing it again does not start the race
    // anew.
    if (auto* caixa = inicio->getComponent<plat::BoxCollider>()) caixa->setEnabled(false);
    // True once the tutorial has been shown. The pause button appears here only in that case;
    // otherwise the tutorial's own wait takes over.
    if (s.AviaoMovimento.tutorialAviao) {
      if (pause != nullptr) pause->setActive(true);
    } else {
      if (tutorialUm != nullptr) tutorialUm->setActive(true);
      s.AviaoMovimento.tutorialAviao = true;
      esperarTutorial();
    }
  }

  // The two sets of limits take turns. Leaving one of limitesFora means going off course: that set
  // is swapped for limitesDentro and the countdown starts. Leaving one of limitesDentro means
  // coming back, and the swap is undone.
  if (pai != nullptr && pai == limitesFora) {
    saiuLimite = true;
    c = 5;
    limitesFora->setActive(false);
    if (limitesDentro != nullptr) limitesDentro->setActive(true);
    startSequence(ContagemLimite(), "ContagemLimite");
  }

  if (pai != nullptr && pai == limitesDentro) {
    saiuLimite = false;
    c = 5;
    if (limitesFora != nullptr) limitesFora->setActive(true);
    limitesDentro->setActive(false);
  }

  const bool certo = v.compareTag("LocalCerto");
  const bool errado = v.compareTag("LocalErrado");
  const bool laneErrada = v.compareTag("LaneErrada");
  if (certo || errado || laneErrada) {
    const GateVolumeKind kind =
        certo ? GateVolumeKind::Correct : (errado ? GateVolumeKind::WrongSide : GateVolumeKind::WrongLane);
    // The rules turn the kind of volume, the manoeuvre and the pending pass into seconds, failures
    // and flags; this method only applies them.
    const PenaltyCharge charge = chargeFor(kind, manobra(pai), s.PylonManobra8Script.passouEmbaixo);
    auto& a = s.AviaoMovimento;
    a.ponto += charge.seconds;
    a.p += charge.failed;
    // Joined with the old value, so a second volume left in the same frame does not wipe out the
    // first one's message.
    a.penalidade1 = a.penalidade1 || charge.wrongSide;
    a.penalidade2 = a.penalidade2 || charge.wrongLane;
    a.penalidade3 = a.penalidade3 || charge.skippedManoeuvre;
    a.penalidade5 = a.penalidade5 || charge.wrongManoeuvreVolume;
    if (charge.clearsPending) s.PylonManobra8Script.passouEmbaixo = false;
  }

  if (s.AviaoMovimento.p >= failedManoeuvreThreshold(s.ResultadosScript.fase)) {
    s.AviaoMovimento.ponto += kTooManyFailedSeconds;
    s.AviaoMovimento.penalidade4 = true;
    // Back to 0, so one batch of failures is charged once and the next batch has to build up
    // again.
    s.AviaoMovimento.p = 0;
  }

  if (v.compareTag("Finish")) {
    // Stops the clock and the steering before the ending sequences start.
    s.CameraScript.animCamera = false;
    if (limiteFim != nullptr) limiteFim->setEnabled(false);
    fimDeCorrida();
    startSequence(VelFim(), "VelFim");
    startSequence(RotacaoNoFim(), "RotacaoNoFim");
    tiqueFinal();
    startSequence(FimTempo(false), "FimTempo");
  }
}

// Counts one second per pass and starts itself again while the aeroplane stays out. From 5 it
// shows 4, 3, 2, 1 and 0, so the run is lost five seconds after leaving the course. saiuLimite is
// tested before and after the wait, as onTriggerExit may change it meanwhile.
plat::Sequence AviaoMovimento::ContagemLimite() {
  auto& s = state::shared();
  if (telaContagem != nullptr) telaContagem->setActive(true);
  if (!saiuLimite) {
    c = 5;
    if (telaContagem != nullptr) telaContagem->setActive(false);
    co_return;
  }
  if (contagem != nullptr) contagem->text = std::to_string(c);
  co_await plat::waitSeconds(1.0);
  c -= 1;
  if (contagem != nullptr) contagem->text = std::to_string(c);
  // Coming back sets c to 5 during the wait, so the step above leaves 4 and a late return does not
  // end the run.
  if (c <= 0) {
    s.AviaoMovimento.desq = true;
    s.CameraScript.animCamera = false;
    if (telaContagem != nullptr) telaContagem->setActive(false);
    fimDeCorrida();
    startSequence(VelFim(), "VelFim");
    startSequence(RotacaoNoFim(), "RotacaoNoFim");
    naoTerminou();
    tiqueFinal();
    startSequence(FimTempo(true), "FimTempo");
    co_return;
  }
  if (saiuLimite) {
    startSequence(ContagemLimite(), "ContagemLimite");
    co_return;
  }
  c = 5;
  if (telaContagem != nullptr) telaContagem->setActive(false);
}

void AviaoMovimento::onTriggerEnter(plat::Collider& other) {
  // Only the water matters here; gates and limits are judged on the way out.
  if (agua == nullptr || &other.gameObject() != agua) return;
  auto& s = state::shared();

  std::vector<plat::CapsuleCollider*> capsulas;
  gameObject().getComponents<plat::CapsuleCollider>(capsulas);
  for (plat::CapsuleCollider* cap : capsulas) cap->setEnabled(false);

  if (plat::AudioSource* motor = s.AviaoMovimento.audioSrc.get()) {
    // The splash borrows the engine's own source, so looping and the bent pitch are undone before
    // it plays.
    motor->setClip(splash);
    motor->setPitch(1.0f);
    motor->setLoop(false);
    motor->play();
  }
  if (susto != nullptr) susto->play();

  s.AviaoMovimento.desq = true;
  // A countdown still running would reach 0 and end the same run a second time.
  stopSequences("ContagemLimite");
  if (telaContagem != nullptr) telaContagem->setActive(false);
  s.CameraScript.animCamera = false;
  if (pAgua != nullptr) pAgua->play();

  // Set before the velocity below, which Movimento would otherwise replace on the next frame.
  bateu = true;

  if (rb != nullptr) {
    const glm::vec3 frente = transform().forward();
    const glm::vec3 projetada = plat::project(rb->velocity(), frente);
    // Only a fast, fairly flat arrival is slowed and pushed down. Level flight at 160 along x
    // measures 160 and passes; with the nose 60 degrees down the speed along x is 80 and the
    // velocity stays as it is.
    if (std::abs(projetada.x) > 120.0f) {
      BateuAgua();
      rb->setVelocity({frente.x * 80.0f, -10.0f, 0.0f});
    }
  }

  fimDeCorrida();
  // RotacaoNoFim is not started here, unlike at the other two endings, so the nose keeps the angle
  // it hit the water with.
  startSequence(VelFim(), "VelFim");
  naoTerminou();
  tiqueFinal();
  startSequence(FimTempo(true), "FimTempo");
}

void AviaoMovimento::BateuAgua() {
  if (rb != nullptr) rb->addForce({0.0f, -2500.0f, 0.0f});
}

}  // namespace race
