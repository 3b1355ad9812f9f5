#include "game/Game.hpp"

#include "game/GameComponents.hpp"

namespace game {

Game::Game(plat::EngineOptions options) : engine_(std::move(options), makeComponentRegistry()) {}

bool Game::boot(const std::string& firstScene) { return engine_.scenes().loadNow(firstScene); }

void Game::runHeadless(int frames, double frameSeconds) {
  for (int i = 0; i < frames; ++i) {
    engine_.scenes().waitForLoad();
    engine_.frame(frameSeconds);
  }
}

}  // namespace game
