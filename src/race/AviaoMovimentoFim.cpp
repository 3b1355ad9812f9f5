// The end of a run: the result texts, the penalty seconds counted into the clock
// one by one, levelling out, and the stop ten seconds later.
#include <string>

#include "platform/app/Format.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/World.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/ui/Text.hpp"
#include "race/AviaoMovimento.hpp"
#include "state/ClockDigits.hpp"
#include "state/GameState.hpp"

namespace race {

namespace {
const glm::vec4 kBranco{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kVerde{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

// Written in place, reusing the text's room: the clock is rewritten every tenth of a
// second while the penalty seconds are counted into it.
void AviaoMovimento::textoRelogio(plat::Text* texto, const char* antes, const char* depois) {
  // Callers pass a label without checking it, as FimTempo does when no "Score" object is found.
  if (texto == nullptr) return;
  const auto& a = state::shared().AviaoMovimento;
  // The digits come first in the argument list, so the words around them are numbers 3 and 4. One
  // minute, 5 seconds and 250 shown milliseconds give "01:05.250" between them.
  plat::formatCompositeInto(texto->text, "{3}{0:00}:{1:00}.{2:000}{4}",
                            {a.min, a.sec, state::shownMilliseconds(a.mil), antes, depois});
}

// Shows the time flown at once and the result panel a second later. The argument is true for a run
// that did not finish: it returns early, which leaves the words naoTerminou wrote in the result
// texts. Callers run tiqueFinal first, so the clock written here has its last carry.
plat::Sequence AviaoMovimento::FimTempo(bool aguaOuLimite) {
  plat::GameObject* score = engine().world().find("Score");
  textoRelogio(score != nullptr ? score->getComponent<plat::Text>() : nullptr, "Time : ", " ms");
  textoRelogio(gameOver1, "Your time was: ", " ms");
  co_await plat::waitSeconds(1.0);
  mostrarPainelFinal();
  if (aguaOuLimite) {
    // A run that did not finish has no penalties to count: its buttons come with it.
    if (continuar != nullptr) continuar->setActive(true);
    if (reiniciar != nullptr) reiniciar->setActive(true);
    co_return;
  }
  const std::int32_t ponto = state::shared().AviaoMovimento.ponto;
  if (tempoPenalty != nullptr) {
    if (ponto >= 1) {
      plat::formatCompositeInto(tempoPenalty->text, "Time penalty: {0} s", {ponto});
    } else if (ponto == 0) {
      tempoPenalty->text = "No time penalty";
      tempoPenalty->colour = kBranco;
    } else {
      // The total is negative for a bonus and is shown without its sign: -4 reads "Time Bonus: 4
      // s".
      plat::formatCompositeInto(tempoPenalty->text, "Time Bonus: {0} s", {-ponto});
      tempoPenalty->colour = kVerde;
    }
  }
  textoRelogio(tempoFinal, "Your total time is: ", " ms");
  if (!coroutRodando) startSequence(AdcPenalty(), "AdcPenalty");
}

void AviaoMovimento::mostrarPainelFinal() {
  for (plat::GameObject* o : hudCorrida)
    if (o != nullptr) o->setActive(false);
  if (calculoTempo != nullptr) calculoTempo->setActive(true);
}

// Moves one second from the total into the clock, then starts itself again until the total is 0. A
// clock of 0:58 with 3 penalty seconds goes to 0:59, 1:00 and 1:01. coroutRodando marks a count
// under way: the first pass waits a little longer, and FimTempo will not start a second count.
plat::Sequence AviaoMovimento::AdcPenalty() {
  auto& a = state::shared().AviaoMovimento;
  if (!coroutRodando) {
    coroutRodando = true;
    co_await plat::waitSeconds(0.2);
    co_await plat::waitSeconds(0.1);
  } else {
    co_await plat::waitSeconds(0.1);
  }
  if (a.ponto == 0) {
    textoRelogio(tempoFinal, "Your total time is : ", " ms");
    coroutRodando = false;
    // The buttons wait for the end of the count because Continuar takes the championship time from
    // this clock and sets the total to 0; pressed sooner, it would drop the seconds not yet
    // counted.
    if (continuar != nullptr) continuar->setActive(true);
    if (reiniciar != nullptr) reiniciar->setActive(true);
    co_return;
  }
  if (a.ponto >= 1) {
    a.sec += 1;
    if (a.sec == 60) {
      a.sec = 0;
      a.min += 1;
    }
    co_await plat::waitSeconds(0.1);
    a.ponto -= 1;
  } else {
    a.sec -= 1;
    // Borrows from the minutes: one bonus second takes 1:00 to 0:59.
    if (a.sec < 0) {
      a.sec = 59;
      a.min -= 1;
    }
    co_await plat::waitSeconds(0.1);
    a.ponto += 1;
  }
  textoRelogio(tempoFinal, "Your total time is : ", " ms");
  startSequence(AdcPenalty(), "AdcPenalty");
}

// Levels the nose by 3 degrees every 0.1 s, restarting itself until it is close to level. From 10
// it goes 7, 4, 1; from 350 it goes 353, 356, 359 and then past 360 to 2. Until a crash, update
// flies along the nose, so the path levels out with it.
plat::Sequence AviaoMovimento::RotacaoNoFim() {
  float x = transform().eulerAngleX();
  if (x > 269.0f)
    transform().rotateSelf({3.0f, 0.0f, 0.0f});
  else if (x > 0.0f && x < 91.0f)
    transform().rotateSelf({-3.0f, 0.0f, 0.0f});
  co_await plat::waitSeconds(0.1);
  x = transform().eulerAngleX();
  // Within 3 degrees another step could overshoot, so the angles are set outright below.
  if (x > 3.0f && x < 360.0f) {
    startSequence(RotacaoNoFim(), "RotacaoNoFim");
    co_return;
  }
  transform().setEulerAngles({0.0f, 90.0f, 0.0f});
}

plat::Sequence AviaoMovimento::VelFim() {
  co_await plat::waitSeconds(10.0);
  if (rb != nullptr) rb->setVelocity({0.0f, 0.0f, 0.0f});
}

}  // namespace race
