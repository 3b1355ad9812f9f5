/*
 * Makes the shared state on first use; a reset assigns over the same object, so references to it
 * stay valid.
 */
#include "state/GameState.hpp"

namespace state {

GameState& detail::makeShared() {
  static GameState s;
  sharedState = &s;
  return s;
}

void resetToProgramStart() { shared() = GameState{}; }

}  // namespace state
