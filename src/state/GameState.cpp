#include "state/GameState.hpp"

namespace state {

namespace {
GameState& instance() {
  static GameState s;
  return s;
}
}  // namespace

GameState& shared() { return instance(); }

void resetToProgramStart() { instance() = GameState{}; }

}  // namespace state
