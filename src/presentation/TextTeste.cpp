/*
 * Mirrors the shared race state into labels once a frame. The clock is rewritten each time, while
 * the penalty line is made again only when the total changes. The penalty flags start short
 * sequences that show a message and hide it again.
 */
#include "presentation/TextTeste.hpp"

#include "platform/ui/Text.hpp"
#include "state/ClockDigits.hpp"
#include "state/GameState.hpp"

namespace presentation {

namespace {
const glm::vec4 kPreto{0.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kVermelho{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kVerde{0.0f, 0.7f, 0.0f, 1.0f};
}  // namespace

void TextTeste::start() {
  // Hidden at first, because Penalidade toggles: its first toggle must show the text.
  for (plat::Text* t : {height, lane, manobraErrou, manobraPulou, manobraPulouTodas})
    if (t != nullptr) t->setEnabled(false);
}

void TextTeste::update() {
  const auto& a = state::shared().AviaoMovimento;
  if (a.gameOver) return;
  // The clock changes every frame: it is written straight into the label, in the
  // label's own storage, rather than made apart and then compared and copied.
  if (Score != nullptr) relogioFormato_.formatInto(Score->text, {a.min, a.sec, state::shownMilliseconds(a.mil)});
  if (penalty != nullptr) {
    // Empty before the first frame, so the text is made even for a total of 0.
    if (pontoMostrado_ != a.ponto) {
      pontoMostrado_ = a.ponto;
      if (a.ponto == 0)
        penalidade_ = "No Time Penalty";
      else if (a.ponto > 0)
        penalidadeFormato_.formatInto(penalidade_, {a.ponto});
      else
        bonusFormato_.formatInto(penalidade_, {-a.ponto});
    }
    if (penalty->text != penalidade_) penalty->text = penalidade_;
    // Above zero is a penalty, below zero a bonus: -3 reads "Time Bonus: 3s" in green.
    penalty->colour = a.ponto == 0 ? kPreto : a.ponto > 0 ? kVermelho : kVerde;
  }
  // AviaoMovimento::lateUpdate clears these flags, so a charge starts its message once.
  if (a.penalidade1) startSequence(Penalidade(height));
  if (a.penalidade2) startSequence(Penalidade(lane));
  if (a.penalidade3) startSequence(Penalidade(manobraPulou));
  if (a.penalidade4) startSequence(Penalidade(manobraPulouTodas));
  if (a.penalidade5) startSequence(Penalidade(manobraErrou));
}

plat::Sequence TextTeste::Penalidade(plat::Text* texto) {
  if (texto != nullptr) texto->setEnabled(!texto->enabled());
  co_await plat::waitSeconds(0.8);
  if (texto != nullptr) texto->setEnabled(!texto->enabled());
}

}  // namespace presentation
