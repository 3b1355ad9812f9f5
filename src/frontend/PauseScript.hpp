#pragma once

#include "platform/core/Behaviour.hpp"

namespace frontend {

// Pause and resume buttons of the race. Pausing silences the engine at once and
// freezes the game a moment later; resuming unfreezes it, and the flight controller
// fades the engine back in.
class PauseScript : public plat::Behaviour {
 public:
  void Parar();
  void Continuar();
  plat::Sequence Teste();
};

}  // namespace frontend
