#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "game/Game.hpp"
#include "platform/app/Application.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Air Race: fly a small aeroplane through pylon gates against the clock, in a championship of eight tracks."};
  app.set_version_flag("--version", std::string(plat::Application::version()));

  bool headless = false;
  int frames = -1;
  std::string dataFolder;
  std::string assetsFolder;
  std::optional<std::uint64_t> seed;
  std::string scene = game::Game::kFirstScene;

  app.add_flag("--headless", headless, "Run without a window or sound card (tests, benchmarks, the autopilot)");
  app.add_option("--frames", frames, "Run this many frames, then exit (required with --headless)")->check(CLI::NonNegativeNumber);
  app.add_option("--data", dataFolder, "Folder for the save file (default: $XDG_DATA_HOME/airrace)");
  app.add_option("--assets", assetsFolder, "Folder of the game's content (default: the built-in assets)");
  app.add_option("--seed", seed, "Fix the random source (computer pilots' times)");
  app.add_option("--scene", scene, "Scene to start in")->check(CLI::IsMember({"Inicio", "Resultados", "AirRace"}));
  CLI11_PARSE(app, argc, argv);

  plat::EngineOptions options;
  options.dataFolder = dataFolder;
  options.assetsFolder = assetsFolder;
  options.seed = seed;

  if (!headless) {
    std::cerr << "airrace: the windowed game is not built yet; use --headless --frames N\n";
    return 2;
  }
  if (frames < 0) {
    std::cerr << "airrace: --headless needs --frames N\n";
    return 2;
  }
  game::Game g(options);
  if (!g.boot(scene)) return 1;
  g.runHeadless(frames);
  return 0;
}
