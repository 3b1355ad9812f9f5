#include "frontend/PauseScript.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "state/GameState.hpp"

namespace frontend {

void PauseScript::onApplicationFocus(bool focus) {
  if (focus || botaoPausa == nullptr || !botaoPausa->activeInHierarchy()) return;
  if (auto* botao = botaoPausa->getComponent<plat::Button>(); botao != nullptr && botao->interactable()) botao->onClick.invoke();
}

void PauseScript::Parar() {
  auto& s = state::shared();
  s.PauseScript.pausado = true;
  if (plat::AudioSource* motor = s.AviaoMovimento.audioSrc.get()) motor->setVolume(0.0f);
  startSequence(Teste(), "Teste");
}

plat::Sequence PauseScript::Teste() {
  co_await plat::waitSeconds(0.01);
  engine().time().setTimeScale(0.0f);
}

void PauseScript::Continuar() {
  // A resume within the pause's hundredth of a second must not be followed by the
  // freeze it was waiting to apply.
  stopSequences("Teste");
  engine().time().setTimeScale(1.0f);
  state::shared().PauseScript.pausado = false;
}

}  // namespace frontend
