/*
 * Flies the aeroplane and keeps the run's figures in state::shared(), where the texts and the
 * other scripts read them. start resets those figures and finds the components. update then sets
 * the velocity along the nose and runs the engine sound, the clock and gravity, while fixedUpdate
 * turns the nose and starts lane changes. Two shared flags steer this: animCamera is true while
 * the race runs, and gameOver ends it. lateUpdate clears the penalty flags once the frame's
 * updates have read them.
 */
#include "race/AviaoMovimento.hpp"

#include <cstring>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ads/RewardedVideo.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Toggle.hpp"
#include "state/GameState.hpp"
#include "state/Course.hpp"

namespace race {

namespace {
constexpr float kPistaA = state::course::kLaneA;
constexpr float kPistaB = state::course::kLaneB;
}  // namespace

void AviaoMovimento::start() {
  auto& s = state::shared();
  s.AviaoMovimento.desq = false;
  s.AviaoMovimento.ponto = 0;
  inicio = engine().world().find("Pylon Incio");
  s.AviaoMovimento.min = 0;
  s.AviaoMovimento.sec = 0;
  s.AviaoMovimento.mil = 0.0f;
  s.AviaoMovimento.gameOver = false;

  anim = gameObject().getComponentInChildren<plat::Animator>();
  auto* motor = gameObject().getComponent<plat::AudioSource>();
  // Shared as a weak handle, so users call get() and check the result for null.
  s.AviaoMovimento.audioSrc = gameObject().weak(motor);
  rb = gameObject().getComponent<plat::RigidBody>();
  botaoReiniciar_ = reiniciar != nullptr ? reiniciar->getComponent<plat::Button>() : nullptr;
  botaoReiniciarPause_ = reiniciarPause != nullptr ? reiniciarPause->getComponent<plat::Button>() : nullptr;
  plat::GameObject* frente = engine().world().find("pFrente");
  s.AviaoMovimento.pF = frente != nullptr ? frente->weak(frente->getComponent<plat::ParticleSystem>())
                                          : plat::Weak<plat::ParticleSystem>{};

  // The pause menu's toggles follow the options; each one that changes runs its
  // own handler, as a click would.
  if (invertOpc != nullptr) invertOpc->setIsOn(s.Inicio.inverterC);
  if (swipeVertical != nullptr && swipeHorizontal != nullptr) {
    swipeVertical->setIsOn(s.Inicio.inverterS);
    swipeHorizontal->setIsOn(!s.Inicio.inverterS);
  }
  // Music and sound are only switched off here; with the option on, the toggle stays as the scene
  // set it.
  if (!s.Inicio.musica && musica != nullptr) musica->setIsOn(false);
  if (!s.Inicio.som && som != nullptr) som->setIsOn(false);

  if (!s.Inicio.som) {
    if (plat::GameObject* camera = engine().world().find("Main Camera"))
      if (auto* a = camera->getComponent<plat::AudioSource>()) a->setEnabled(false);
    if (motor != nullptr) motor->setEnabled(false);
  }
}

void AviaoMovimento::update() {
  auto& s = state::shared();
  const Atitude& agora = atitude();
  s.AviaoMovimento.angleX = agora.angleX;
  // After a water crash the velocity given there must last, so it is no longer overwritten from
  // the heading.
  if (!bateu) Movimento(agora.frente);
  plat::AudioSource* motor = s.AviaoMovimento.audioSrc.get();
  if (s.AviaoMovimento.gameOver) {
    if (rb != nullptr) rb->setUseGravity(false);
  } else {
    // Fades the engine in by 0.1 a frame, about ten frames from silence. The pause check keeps a
    // paused race quiet.
    if (s.CameraScript.comecarSom && !s.PauseScript.pausado && motor != nullptr && motor->currentVolume() < 1.0f)
      motor->setVolume(motor->currentVolume() + 0.1f);
    if (s.CameraScript.animCamera) {
      if (motor != nullptr) {
        if (motor->clip != splash)
          ReguladorSom();
        else
          motor->setPitch(1.0f);
      }
      Contador();
      if (rb != nullptr) rb->setUseGravity(true);
    } else if (rb != nullptr) {
      rb->setUseGravity(false);
    }
  }
  atualizarBotaoReiniciar(reiniciar, botaoReiniciar_);
  atualizarBotaoReiniciar(reiniciarPause, botaoReiniciarPause_);
}

void AviaoMovimento::atualizarBotaoReiniciar(plat::GameObject* botao, plat::Button* button) {
  // A button out of sight is skipped; a visible one is asked about each frame, as a video may
  // become ready while the panel is open.
  if (botao == nullptr || button == nullptr || !botao->activeInHierarchy()) return;
  button->setInteractable(engine().rewardedVideo().isReady("rewardedVideo"));
}

void AviaoMovimento::Movimento(const glm::vec3& frente) {
  if (rb != nullptr) rb->setVelocity(frente * state::shared().AviaoMovimento.velocidade);
}

const AviaoMovimento::Atitude& AviaoMovimento::atitude() {
  const glm::quat q = transform().rotation();
  // Copied by name into x, y, z, w, so the comparison below does not depend on how glm stores a
  // quaternion.
  const glm::vec4 rotacao(q.x, q.y, q.z, q.w);
  // eulerAngleX() and forward(), worked out from the rotation already read.
  if (!atitude_.lida || std::memcmp(&rotacao, &atitude_.rotacao, sizeof rotacao) != 0)
    atitude_ = {rotacao, plat::quatToEulerX(q), q * glm::vec3(0.0f, 0.0f, 1.0f), true};
  return atitude_;
}

void AviaoMovimento::fixedUpdate() {
  const auto& s = state::shared();
  // No steering before the start gate or after the end of the run.
  if (s.AviaoMovimento.gameOver || !s.CameraScript.animCamera) return;
  Inclinacao();
  MovLateral();
}

void AviaoMovimento::Inclinacao() {
  plat::Input& input = engine().input();
  if (!eixoAchado_) {
    eixoVertical_ = input.axisSlot("Vertical");
    eixoAchado_ = true;
  }
  posz = input.axis(eixoVertical_);
  // With the stick at rest this can turn +0 into -0, which the comparison below treats as a new
  // angle.
  if (state::shared().Inicio.inverterC) posz = -posz;
  // Degrees for one fixed step, not for a second: a full stick of 1 turns the nose by 1.7 at the
  // default setting.
  const float graus = posz * velInclinacao;
  // Compared to the bit: -0 and +0 make different turns.
  if (std::memcmp(&graus, &giro_.graus, sizeof graus) != 0) {
    const glm::quat q = plat::eulerToQuat({graus, 0.0f, 0.0f});
    giro_ = {graus, glm::vec4(q.x, q.y, q.z, q.w)};
  }
  // The constructor takes w first, while the stored vector keeps it last.
  transform().rotateSelf(glm::quat(giro_.rotacao.w, giro_.rotacao.x, giro_.rotacao.y, giro_.rotacao.z));
}

// Starts a slide when mov asks for the lane the aeroplane is not in: 1 goes from lane A to B, -1
// from B to A. rodando blocks a second slide until the first has landed.
void AviaoMovimento::MovLateral() {
  const float mov = state::shared().AviaoMovimento.mov;
  const float z = transform().position().z;
  // The exact comparison works because MoverLateral3D finishes by placing the aeroplane on the
  // lane value itself.
  if (z == kPistaA && mov == 1.0f && !invertido && !rodando) {
    if (anim != nullptr) anim->setTrigger("Direita");
    // poZ is the lane to reach; poY is the running position, which starts from the lane being
    // left.
    poZ = kPistaB;
    poY = kPistaA;
    startSequence(MoverLateral3D(kPistaB), "MoverLateral3D");
  }
  const double zd = static_cast<double>(transform().position().z);
  if (zd > -0.01 && zd < 0.01 && mov == -1.0f && !invertido && !rodando) {
    if (anim != nullptr) anim->setTrigger("Esquerda");
    poZ = kPistaA;
    poY = kPistaB;
    startSequence(MoverLateral3D(kPistaA), "MoverLateral3D");
  }
  if (invertido && (mov == 1.0f || mov == -1.0f)) posNormal = !posNormal;
}

// Eases the aeroplane towards the lane poz, a step every 0.01 s. A swipe meanwhile
// may have chosen the other lane (poZ): each step heads for the latest choice.
plat::Sequence AviaoMovimento::MoverLateral3D(float poz) {
  rodando = true;
  for (;;) {
    const float alvo = poz == kPistaB ? kPistaB : kPistaA;
    // Covers 15% of what is left at each step: from 100 away it moves 15, then 12.75, so it slows
    // as it nears the lane.
    poY = poY + (alvo - poY) * 0.15f;
    glm::vec3 p = transform().position();
    transform().setPosition({p.x, p.y, poY});
    co_await plat::waitSeconds(0.01);
    // The easing only creeps towards its target, so a slide counts as done below 10 or above 240
    // and is then set exactly on the lane.
    const bool chegou = alvo == kPistaB ? poY < 10.0f : poY > 240.0f;
    if (chegou) {
      poY = alvo;
      // Read again, since the aeroplane has flown on during the wait.
      p = transform().position();
      transform().setPosition({p.x, p.y, poY});
      break;
    }
    poz = poZ;
  }
  rodando = false;
}

// Bends the engine's pitch by up to 0.2 with the nose's angle. From 360 down to 270 it rises from
// 1 to 1.2, so 330 gives about 1.07; from 0 to 90 it falls to 0.8, so 45 gives 0.9. Other angles
// leave the pitch as it was.
void AviaoMovimento::ReguladorSom() {
  auto& s = state::shared();
  plat::AudioSource* motor = s.AviaoMovimento.audioSrc.get();
  if (motor == nullptr) return;
  const float x = s.AviaoMovimento.angleX;
  if (x >= 270.0f && x < 360.0f)
    motor->setPitch(1.0f + ((x - 360.0f) / -90.0f) * 0.2f);
  else if (x >= 0.0f && x <= 90.0f)
    motor->setPitch(1.0f - (x / 90.0f) * 0.2f);
}

// The flags last one frame: onTriggerExit raises them and TextTeste::update reads them. Clearing
// them any earlier could lose a message, and leaving them set would start it again each frame.
void AviaoMovimento::lateUpdate() {
  auto& a = state::shared().AviaoMovimento;
  a.penalidade1 = false;
  a.penalidade2 = false;
  a.penalidade3 = false;
  a.penalidade4 = false;
  a.penalidade5 = false;
}

}  // namespace race
