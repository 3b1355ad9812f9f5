#pragma once

#include "platform/core/Behaviour.hpp"

namespace plat {
class GameObject;
}

namespace frontend {

// Pause and resume buttons of the race. Pausing silences the engine at once and
// freezes the game a moment later; resuming unfreezes it (cancelling a freeze still
// to come), and the flight controller fades the engine back in. Closing the first
// race's tutorial resumes too: the race waits while it shows.
class PauseScript : public plat::Behaviour {
 public:
  // The pause button: losing the focus (a call, the app sent to the background)
  // presses it, so the race waits, silent, until the player resumes.
  plat::GameObject* botaoPausa = nullptr;

  void onApplicationFocus(bool focus) override;
  void Parar();
  void Continuar();
  plat::Sequence Teste();
};

}  // namespace frontend
