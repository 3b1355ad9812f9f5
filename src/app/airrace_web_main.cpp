// The game in a phone's browser: the page's canvas with WebGL 2, touch, sound after the
// first gesture, and the save file in IndexedDB. "?autopilot" in the address lets the
// autopilot fly every race, for the browser test and for demonstrations.

#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "autopilot/Autopilot.hpp"
#include "game/Game.hpp"
#include "platform/app/Log.hpp"
#include "platform/render/Window.hpp"
#include "platform/web/BrowserAudio.hpp"
#include "platform/web/MainLoop.hpp"
#include "platform/web/PersistentStorage.hpp"
#include "platform/window/DesktopApp.hpp"

namespace {

constexpr const char* kPersistentFolder = "/persistent";
// Where --preload-file puts the game's content inside the page's file system.
constexpr const char* kAssetsFolder = "/assets";

EM_JS(int, addressAsksForAutopilot, (), { return new URLSearchParams(location.search).has('autopilot') ? 1 : 0; });
EM_JS(void, announceMenu, (), { Module.airraceRunning = true; });

struct Page {
  std::unique_ptr<game::Game> game;
  std::unique_ptr<plat::DesktopApp> app;
  std::optional<autopilot::Autopilot> pilot;
};

bool boot(Page& page) {
  plat::EngineOptions options;
  options.dataFolder = kPersistentFolder;
  options.assetsFolder = kAssetsFolder;
  page.game = std::make_unique<game::Game>(options);
  if (!page.game->boot()) return false;
  plat::gfx::WindowSettings settings;
  // The page sizes the canvas; SDL follows it.
  settings.resizable = true;
  std::string error;
  page.app = plat::DesktopApp::open(page.game->engine(), settings, error);
  if (!page.app) {
    plat::log::error("no WebGL 2 canvas: " + error);
    return false;
  }
  if (addressAsksForAutopilot() != 0) page.pilot.emplace();
  announceMenu();
  return true;
}

bool frame(Page& page) {
  if (!page.app) return !plat::web::persistentFolderReady() || boot(page);
  if (page.pilot) page.pilot->beforeFrame(page.game->engine());
  return page.app->frame();
}

}  // namespace

int main() {
  plat::web::mountPersistentFolder(kPersistentFolder);
  plat::web::resumeAudioOnGesture();
  auto page = std::make_shared<Page>();
  plat::web::runMainLoop([page] { return frame(*page); });
}
