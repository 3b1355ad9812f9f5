/*
 * Loads the scene named in the shared state while a slider follows the progress. The name must be
 * set before CarregarCena starts; without one the sequence ends at once and loads nothing.
 */
#include "frontend/TelaLoadScript.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Slider.hpp"
#include "state/GameState.hpp"

namespace frontend {

void TelaLoadScript::mostrar(float valor) const {
  if (slider == nullptr) return;
  if (auto* barra = slider->getComponent<plat::Slider>()) barra->setValue(valor);
}

plat::Sequence TelaLoadScript::CarregarCena() {
  const state::Text& nome = state::shared().Inicio.nomeCena;
  if (!nome) co_return;
  const std::shared_ptr<plat::SceneLoad> carga = engine().scenes().loadAsync(*nome);
  mostrar(carga->progress());
  while (!carga->isDone()) {
    // A load at 0.5 shows as 0.6. The wait below hands control back to the engine between updates.
    mostrar(carga->progress() + 0.1f);
    co_await plat::nextFrame();
  }
}

}  // namespace frontend
