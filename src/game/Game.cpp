#include "game/Game.hpp"

#include "game/GameComponents.hpp"
#include "game/GameMeshes.hpp"
#include "frontend/NewChampionship.hpp"
#include "platform/app/Log.hpp"
#include "platform/render/Png.hpp"
#include "platform/window/AppLoop.hpp"
#include "state/GameState.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/engine/EngineOptions.hpp"

namespace game {

namespace {
plat::EngineOptions withProduct(plat::EngineOptions options) {
  options.product = {"Air Race", "Eight tracks, thirteen rivals, one champion.", "airrace"};
  return options;
}

// The main menu's backdrop on average, so that the menu follows the first frame gently.
constexpr glm::vec4 kFirstFrameColour{0.345f, 0.604f, 0.843f, 1.0f};
}  // namespace

Game::Game(plat::EngineOptions options) : engine_(withProduct(std::move(options)), makeComponentRegistry(), makeMeshRegistry()) {}

bool Game::boot(const std::string& firstScene) { return engine_.scenes().loadNow(firstScene); }

void Game::startChampionshipAt(int track) {
  frontend::startNewChampionship("Joana Conceição", "PlayerF");
  state::shared().ResultadosScript.fase = track;
}

bool Game::play(const std::string& firstScene, const plat::gfx::WindowSettings& settings, int frames) {
  std::string error;
  // The player sees the window filled before the renderer, the scene and its pictures
  // are made and read.
  plat::gfx::WindowSettings filled = settings;
  filled.firstColour = kFirstFrameColour;
  auto app = plat::AppLoop::open(engine_, filled, error);
  if (!app) {
    plat::log::error("no window to play in: " + error);
    return false;
  }
  // No frame to play: the window's first colour was all there was to show.
  if (frames == 0) return true;
  if (!boot(firstScene)) return false;
  if (frames < 0)
    app->run();
  else
    for (int i = 0; i < frames; ++i)
      if (!app->frame()) break;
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
