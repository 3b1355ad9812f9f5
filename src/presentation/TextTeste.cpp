#include "presentation/TextTeste.hpp"

#include "platform/app/Format.hpp"
#include "platform/ui/Text.hpp"
#include "state/GameState.hpp"

namespace presentation {

namespace {
const glm::vec4 kPreto{0.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kVermelho{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kVerde{0.0f, 0.7f, 0.0f, 1.0f};
}  // namespace

void TextTeste::start() {
  for (plat::Text* t : {height, lane, manobraErrou, manobraPulou, manobraPulouTodas})
    if (t != nullptr) t->setEnabled(false);
}

void TextTeste::update() {
  const auto& a = state::shared().AviaoMovimento;
  if (a.gameOver) return;
  if (Score != nullptr) {
    plat::formatCompositeInto(relogio_, "Time : {0:00}:{1:00}.{2:000} ms",
                              {a.min, a.sec, static_cast<std::int32_t>(a.mil)});
    if (Score->text != relogio_) Score->text = relogio_;
  }
  if (penalty != nullptr) {
    if (a.ponto == 0) {
      penalty->text = "No Time Penalty";
      penalty->colour = kPreto;
    } else if (a.ponto > 0) {
      plat::formatCompositeInto(relogio_, "Time Penalty: {0}s", {a.ponto});
      penalty->text = relogio_;
      penalty->colour = kVermelho;
    } else {
      plat::formatCompositeInto(relogio_, "Time Bonus: {0}s", {-a.ponto});
      penalty->text = relogio_;
      penalty->colour = kVerde;
    }
  }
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
