#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "game/Game.hpp"
#include "game/NewChampionship.hpp"
#include "platform/app/Application.hpp"

namespace {

bool hasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Air Race: fly a small aeroplane through pylon gates against the clock, in a championship of eight tracks."};
  app.set_version_flag("--version", std::string(plat::Application::version()));

  bool headless = false;
  int frames = -1;
  std::string dataFolder;
  std::string assetsFolder;
  std::optional<std::uint64_t> seed;
  std::string scene = game::Game::kFirstScene;
  std::string screenshot;

  auto* headlessFlag = app.add_flag("--headless", headless, "Run without a window or sound card (tests, benchmarks, the autopilot)");
  app.add_option("--frames", frames, "Run this many frames, then exit (required with --headless; 120 with --screenshot)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--data", dataFolder, "Folder for the save file (default: $XDG_DATA_HOME/airrace)");
  app.add_option("--assets", assetsFolder, "Folder of the game's content (default: the built-in assets)");
  app.add_option("--seed", seed, "Fix the random source (computer pilots' times)");
  app.add_option("--scene", scene, "Scene to start in (the others than Inicio with a new championship started)")->check(CLI::IsMember({"Inicio", "Resultados", "AirRace"}));
  app.add_option("--screenshot", screenshot,
                 "Run --frames frames of 1/60 s in a 1280x720 window (offscreen when there is no display), "
                 "write the last one to this PNG file and exit")
      ->excludes(headlessFlag);
  CLI11_PARSE(app, argc, argv);

  plat::EngineOptions options;
  options.dataFolder = dataFolder;
  options.assetsFolder = assetsFolder;
  options.seed = seed;

  if (headless && frames < 0) {
    std::cerr << "airrace: --headless needs --frames N\n";
    return 2;
  }
  if (!headless && screenshot.empty() && frames >= 0) {
    std::cerr << "airrace: --frames goes with --headless or --screenshot\n";
    return 2;
  }
  // SDL's offscreen driver draws with no display at all.
  if (!screenshot.empty() && std::getenv("SDL_VIDEODRIVER") == nullptr && !hasDisplay())
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

  game::Game g(options);
  // The results screen and the race need a championship, as the main menu starts one.
  if (scene != game::Game::kFirstScene) game::startNewChampionship("Joana Conceição", "PlayerF");
  if (!g.boot(scene)) return 1;

  if (headless) {
    g.runHeadless(frames);
    return 0;
  }
  plat::gfx::WindowSettings window;
  window.size = {1280, 720};
  if (!screenshot.empty()) {
    window.resizable = false;
    window.vsync = false;
    return g.screenshot(screenshot, frames < 0 ? 120 : frames, window) ? 0 : 1;
  }
  return g.play(window) ? 0 : 1;
}
