#include "game/Game.hpp"

#include "game/GameComponents.hpp"
#include "frontend/NewChampionship.hpp"
#include "platform/app/Log.hpp"
#include "platform/render/Png.hpp"
#include "platform/window/AppLoop.hpp"
#include "state/GameState.hpp"

namespace game {

Game::Game(plat::EngineOptions options) : engine_(std::move(options), makeComponentRegistry()) {}

bool Game::boot(const std::string& firstScene) { return engine_.scenes().loadNow(firstScene); }

void Game::startChampionshipAt(int track) {
  frontend::startNewChampionship("Joana Conceição", "PlayerF");
  state::shared().ResultadosScript.fase = track;
}

bool Game::play(const plat::gfx::WindowSettings& settings) {
  std::string error;
  auto app = plat::AppLoop::open(engine_, settings, error);
  if (!app) {
    plat::log::error("no window to play in: " + error);
    return false;
  }
  app->run();
  return true;
}

bool Game::screenshot(const std::filesystem::path& file, int frames, const plat::gfx::WindowSettings& settings,
                      double frameSeconds, const std::function<void(plat::Engine&)>& beforeEachFrame) {
  std::string error;
  auto app = plat::AppLoop::open(engine_, settings, error);
  if (!app) {
    plat::log::error("no window for the screenshot: " + error);
    return false;
  }
  for (int i = 0; i < frames; ++i) {
    app->pumpEvents();
    if (beforeEachFrame) beforeEachFrame(engine_);
    app->advance(frameSeconds);
    app->draw();
    if (i + 1 < frames) app->present();
  }
  if (frames <= 0) app->draw();
  if (!plat::gfx::writePng(app->capture(), file)) {
    plat::log::error("cannot write the screenshot " + file.string());
    return false;
  }
  return true;
}

}  // namespace game
