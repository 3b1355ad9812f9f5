/*
 * Records the wanted scene, then shows the loading screen and starts its animation.
 */
#include "state/PedidoDeCena.hpp"

#include "platform/anim/Animation.hpp"
#include "platform/app/Log.hpp"
#include "platform/core/GameObject.hpp"
#include "state/GameState.hpp"

namespace state {

void PedirCena(plat::GameObject* telaLoad, const std::string& cena) {
  // Written before the null check, so a request without a loading screen still changes the name.
  shared().Inicio.nomeCena = cena;
  if (telaLoad == nullptr) {
    plat::log::error("scene request for \"" + cena + "\" without a loading screen");
    return;
  }
  telaLoad->setActive(true);
  if (auto* a = telaLoad->getComponent<plat::Animation>()) a->play();
}

}  // namespace state
