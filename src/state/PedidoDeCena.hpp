#pragma once

#include <string>

namespace plat {
class GameObject;
}

namespace state {

// Every change of scene goes the same way: the target's name goes into
// Inicio.nomeCena and the scene's loading screen plays its animation, whose end
// loads the scene. A missing loading screen is a content error: nothing plays.
void PedirCena(plat::GameObject* telaLoad, const std::string& cena);

}  // namespace state
