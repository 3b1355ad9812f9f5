#pragma once

#include <string>

#include "game/HeadlessOptions.hpp"

namespace game {

class Game;

struct HeadlessResult {
  enum class Outcome {
    Done,
    // The first scene could not be used (the log says why).
    NotBooted,
    // A championship did not come back to the main menu within its frames.
    Stuck,
    // A championship to continue had no save file, or one Load refuses (see reason);
    // nothing was played.
    NothingToContinue,
  };
  Outcome outcome = Outcome::Done;
  std::string reason;
  // The championship playing when the run ended (from 1; 0 without one).
  int championship = 0;
  // Frames run in that championship, or in all without one.
  long frames = 0;
};

// Boots the game on the options' scene and plays it headless, as airrace
// --headless, the soak and the tests do. A scene load takes one frame (see
// SceneManager::waitForLoad).
HeadlessResult runHeadless(Game& game, const HeadlessOptions& options);

}  // namespace game
