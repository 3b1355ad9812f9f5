/*
 * Runs the race camera from the intro to the follow phase. At the start it shows the scenery for
 * the current fase and begins ComecarAnim, which sets the run-up speed, plays the animations and
 * starts TempoAnim; that one waits for the camera animation and then sets the race speed.
 * Meanwhile update lets a tap hurry the intro, until the shared animCamera flag makes it follow
 * the target instead. The stages pass their progress on through acelerar and the shared velocidade
 * and comecarSom.
 */
#include "presentation/CameraScript.hpp"

#include <string>

#include "platform/anim/Animation.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/ui/Text.hpp"
#include "state/GameState.hpp"
#include "state/Course.hpp"

namespace presentation {

namespace {
// Two or more flags set together give an empty string, so the title then ends after its dash.
const char* rotuloDaRodada(const state::GameState::ResultadosScriptFields& r) {
  if (r.round14 && !r.round8 && !r.round4) return "Round of 14";
  if (!r.round14 && r.round8 && !r.round4) return "Round of 8";
  if (!r.round14 && !r.round8 && r.round4) return "Final 4";
  if (!r.round14 && !r.round8 && !r.round4) return "Qualify";
  return "";
}

// A missing object or Animation gives null, so callers need to test just the result.
plat::AnimationState* estado(plat::GameObject* o, const char* nome) {
  if (o == nullptr) return nullptr;
  auto* a = o->getComponent<plat::Animation>();
  return a != nullptr ? a->state(nome) : nullptr;
}
}  // namespace

void CameraScript::start() {
  const auto& s = state::shared();
  const std::array<plat::GameObject*, 8> cenarios{fase1, fase2, fase3, fase4, fase5, fase6, fase7, fase8};
  const std::int32_t fase = s.ResultadosScript.fase;
  // fase counts from 1, so 3 picks cenarios[2]; a value outside 1 to 8 must not reach the array.
  if (fase >= 1 && fase <= 8 && cenarios[static_cast<std::size_t>(fase - 1)] != nullptr)
    cenarios[static_cast<std::size_t>(fase - 1)]->setActive(true);
  if (textoAnim != nullptr)
    if (auto* titulo = textoAnim->getComponentInChildren<plat::Text>(true))
      titulo->text = "Track " + std::to_string(fase) + " - " + rotuloDaRodada(s.ResultadosScript);
  startSequence(ComecarAnim(), "ComecarAnim");
}

plat::Sequence CameraScript::ComecarAnim() {
  state::shared().AviaoMovimento.velocidade = state::course::kRunUpSpeed;
  co_await plat::waitSeconds(0.1);
  if (auto* a = gameObject().getComponent<plat::Animation>()) a->play();
  if (textoAnim != nullptr)
    if (auto* a = textoAnim->getComponent<plat::Animation>()) a->play();
  startSequence(TempoAnim(), "TempoAnim");
  co_await plat::waitSeconds(0.5);
  // Taps before this point, roughly 0.6 s after the start, are ignored by update.
  acelerar = true;
}

plat::Sequence CameraScript::TempoAnim() {
  // The animation is found once: it lives on this object, as long as this script does,
  // and the wait tests it every frame of the race.
  plat::Animation* animation = gameObject().getComponent<plat::Animation>();
  co_await plat::waitWhile([animation] {
    // A missing Animation or state makes the condition false, so the race speed is still set
    // instead of the wait lasting forever.
    plat::AnimationState* camera = animation != nullptr ? animation->state("CameraAnim") : nullptr;
    return camera != nullptr && camera->normalizedTime() < 0.9f;
  });
  auto& s = state::shared();
  if (plat::ParticleSystem* trilha = s.AviaoMovimento.pF.get()) trilha->play();
  s.AviaoMovimento.velocidade = state::course::kRaceSpeed;
  s.CameraScript.comecarSom = true;
  acelerar = false;
}

void CameraScript::update() {
  auto& s = state::shared();
  // Following returns early, so the tap handling and the volume ramp below run only while
  // animCamera is unset.
  if (s.CameraScript.animCamera) {
    if (target != nullptr) {
      const glm::vec3 p = target->transform().position();
      posy = p.y;
      posx = p.x;
      transform().setPosition({posx, posy, kProfundidade});
    }
    return;
  }
  const plat::Input& input = engine().input();
  const bool toque =
      input.anyKeyDown() || (input.touchCount() > 0 && input.touch(0).phase == plat::TouchPhase::Ended);
  if (toque && !s.CameraScript.comecarSom && acelerar) {
    if (plat::AnimationState* camera = estado(&gameObject(), "CameraAnim")) camera->setSpeed(3.0f);
    if (plat::AnimationState* titulo = estado(textoAnim, "TextoRodadaAnim")) titulo->setSpeed(3.0f);
    s.AviaoMovimento.velocidade = state::course::kHurriedRunUpSpeed;
  }
  // The volume grows by 0.1 per update, not per second: from 0 it takes about ten frames to reach
  // full.
  if (s.CameraScript.comecarSom)
    if (plat::AudioSource* motor = s.AviaoMovimento.audioSrc.get(); motor != nullptr && motor->currentVolume() < 1.0f)
      motor->setVolume(motor->currentVolume() + 0.1f);
}

}  // namespace presentation
