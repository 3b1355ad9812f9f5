// The game in a phone's browser: the page's canvas with WebGL 2, touch, sound after the
// first gesture, and the save file in IndexedDB. "?autopilot" in the address, or
// Module.airraceAutopilot set by the page, lets the autopilot fly every race from then
// on (the browser test, demonstrations). The page can read Module.airraceScene,
// Module.airracePlaneZ (the aeroplane's lane, while a race is on) and
// Module.airracePaused (the race's pause panel is up) and Module.airraceFrames (the
// frames the game has run).

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "autopilot/Autopilot.hpp"
#include "game/Game.hpp"
#include "platform/app/Log.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/window/Window.hpp"
#include "platform/web/BrowserAudio.hpp"
#include "platform/web/MainLoop.hpp"
#include "platform/web/PageLifecycle.hpp"
#include "platform/web/PersistentStorage.hpp"
#include "platform/window/AppLoop.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/engine/EngineOptions.hpp"
#include "state/GameState.hpp"

namespace {

constexpr const char* kPersistentFolder = "/persistent";
// Where --preload-file puts the game's content inside the page's file system.
constexpr const char* kAssetsFolder = "/assets";

EM_JS(int, autopilotWanted, (), {
  return Module.airraceAutopilot || new URLSearchParams(location.search).has('autopilot') ? 1 : 0;
});
// The page's size in CSS pixels, which a phone shows at two or three device pixels each.
EM_JS(double, cssPixelCount, (), { return innerWidth * innerHeight; });
EM_JS(void, announceMenu, (), { Module.airraceRunning = true; });
EM_JS(void, showScene, (const char* name), { Module.airraceScene = UTF8ToString(name); });
EM_JS(void, showPlaneZ, (double z), { Module.airracePlaneZ = z; });
EM_JS(void, showFrame, (int paused), {
  Module.airracePaused = paused !== 0;
  Module.airraceFrames = (Module.airraceFrames || 0) + 1;
});

struct Page {
  std::unique_ptr<game::Game> game;
  std::unique_ptr<plat::AppLoop> app;
  std::optional<autopilot::Autopilot> pilot;
  std::string scene;
};

void showState(Page& page) {
  plat::Engine& engine = page.game->engine();
  if (engine.scenes().activeSceneName() != page.scene) {
    page.scene = engine.scenes().activeSceneName();
    showScene(page.scene.c_str());
  }
  if (const plat::GameObject* plane = engine.world().find("Aviao")) showPlaneZ(plane->transform().position().z);
  showFrame(state::shared().PauseScript.pausado ? 1 : 0);
}

bool boot(Page& page) {
  plat::EngineOptions options;
  options.dataFolder = kPersistentFolder;
  options.assetsFolder = kAssetsFolder;
  page.game = std::make_unique<game::Game>(options);
  if (!page.game->boot()) return false;
  plat::gfx::WindowSettings settings;
  // The page sizes the canvas; SDL follows it.
  settings.resizable = true;
  // A high-density canvas has its world drawn with no more pixels than the page has
  // CSS pixels: software WebGL fills each one on the CPU, and a world at the density
  // of the text costs two to nine times the frame for little a player sees at arm's
  // length. The interface is still drawn at the canvas's own density.
  const auto cssPixels = static_cast<std::int64_t>(cssPixelCount());
  if (cssPixels > 0) settings.world.maxPixels = std::min(settings.world.maxPixels, cssPixels);
  std::string error;
  page.app = plat::AppLoop::open(page.game->engine(), settings, error);
  if (!page.app) {
    plat::log::error("no WebGL 2 canvas: " + error);
    return false;
  }
  plat::web::followPageLifecycle(page.game->engine());
  announceMenu();
  return true;
}

bool frame(Page& page) {
  if (!page.app) return !plat::web::persistentFolderReady() || boot(page);
  // Under the turn-your-phone picture the game stands still until it is turned.
  if (plat::web::portraitHeld()) return true;
  if (!page.pilot && autopilotWanted() != 0) page.pilot.emplace();
  if (page.pilot) page.pilot->beforeFrame(page.game->engine());
  const bool open = page.app->frame();
  showState(page);
  return open;
}

}  // namespace

int main() {
  plat::web::mountPersistentFolder(kPersistentFolder);
  plat::web::resumeAudioOnGesture();
  auto page = std::make_shared<Page>();
  plat::web::runMainLoop([page] { return frame(*page); });
}
