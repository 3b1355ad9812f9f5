#pragma once

#include "platform/core/Behaviour.hpp"

namespace plat {
class GameObject;
}

namespace frontend {

// The loading screen: its animation ends by starting CarregarCena, which loads the
// scene named in Inicio.nomeCena in the background and shows the progress, 0.1 ahead
// of the load's own figure from the second frame on.
class TelaLoadScript : public plat::Behaviour {
 public:
  plat::GameObject* slider = nullptr;

  plat::Sequence CarregarCena();

 private:
  void mostrar(float valor) const;
};

}  // namespace frontend
