#pragma once

#include "platform/core/Behaviour.hpp"

namespace plat {
class GameObject;
}

namespace frontend {

// The back-to-menu button: clears the championship's round flags and the race's
// flags, then returns to the main menu. The track, the records, the save file, the
// time scale and the pause flag are left as they are.
class Voltar : public plat::Behaviour {
 public:
  plat::GameObject* telaLoad = nullptr;

  void BotaoVoltar();
};

}  // namespace frontend
