#include "state/GameState.hpp"

namespace state {

void resetToProgramStart() { shared() = GameState{}; }

}  // namespace state
