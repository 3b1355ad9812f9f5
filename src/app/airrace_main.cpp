#include <CLI/CLI.hpp>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autopilot/Autopilot.hpp"
#include "autopilot/ChampionshipDriver.hpp"
#include "autopilot/ProfileName.hpp"
#include "game/Game.hpp"
#include "game/RaceTrace.hpp"
#include "platform/app/Application.hpp"
#include "state/GameState.hpp"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A championship flown clean takes under half an hour of game time; one that has
// not ended in an hour is stuck.
constexpr long kChampionshipFrameLimit = 60L * 60L * 60L;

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
  std::string profileName;
  bool championship = false;
  std::vector<int> tracks;
  std::string tracePath;
  bool continueSaved = false;
  int track = 1;

  app.add_flag("--headless", headless, "Run without a window or sound card (tests, benchmarks, the autopilot)");
  app.add_option("--frames", frames, "Run this many frames, then exit (required with --headless, except for --championship)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--data", dataFolder, "Folder for the save file (default: $XDG_DATA_HOME/airrace)");
  app.add_option("--assets", assetsFolder, "Folder of the game's content (default: the built-in assets)");
  app.add_option("--seed", seed, "Fix the random source (computer pilots' times)");
  app.add_option("--scene", scene, "Scene to start in")->check(CLI::IsMember({"Inicio", "Resultados", "AirRace"}));
  app.add_option("--track", track, "With --scene AirRace: the track to race (the championship's Qualify of it)")
      ->check(CLI::Range(1, 8));
  auto* autopilotOption = app.add_option("--autopilot", profileName, "Fly every race with this autopilot profile")
                              ->check(CLI::IsMember(autopilot::profileNames()));
  auto* championshipOption =
      app.add_flag("--championship", championship,
                   "With --autopilot: play a new championship from the main menu to its end and back, printing each "
                   "race, round and table")
          ->needs(autopilotOption);
  app.add_option("--tracks", tracks,
                 "With --championship: fly only these tracks with the profile (e.g. 1,3); the others are flown "
                 "straight into the water")
      ->delimiter(',')
      ->check(CLI::Range(1, 8))
      ->needs(championshipOption);
  app.add_flag("--continue", continueSaved,
               "With --championship: continue the saved championship (\"Load\") instead of a new one")
      ->needs(championshipOption);
  app.add_option("--trace", tracePath, "Write a JSON line for every volume entered or left, every change of the "
                                       "penalty account and every race's end");
  CLI11_PARSE(app, argc, argv);

  plat::EngineOptions options;
  options.dataFolder = dataFolder;
  options.assetsFolder = assetsFolder;
  options.seed = seed;

  if (!headless) {
    std::cerr << "airrace: the windowed game is not built yet; use --headless --frames N\n";
    return 2;
  }
  if (frames < 0 && !championship) {
    std::cerr << "airrace: --headless needs --frames N (or --autopilot P --championship)\n";
    return 2;
  }
  game::Game g(options);
  plat::Engine& engine = g.engine();

  std::ofstream traceFile;
  std::unique_ptr<game::RaceTrace> trace;
  if (!tracePath.empty()) {
    traceFile.open(tracePath, std::ios::out | std::ios::trunc);
    if (!traceFile) {
      std::cerr << "airrace: cannot write the trace " << tracePath << "\n";
      return 2;
    }
    trace = std::make_unique<game::RaceTrace>(engine, traceFile);
  }

  // The race shows the championship's current track.
  state::shared().ResultadosScript.fase = track;
  if (!g.boot(championship ? std::string(game::Game::kFirstScene) : scene)) return 1;

  const autopilot::Profile profile = autopilot::profileNamed(profileName).value_or(autopilot::Profile::Clean);
  int status = 0;
  if (championship) {
    autopilot::ChampionshipDriver driver({profile, "Autopilot", tracks, continueSaved}, [](const std::string& line) {
      std::cout << line << '\n';
    });
    long frame = 0;
    for (; !driver.finished() && frame < kChampionshipFrameLimit && (frames < 0 || frame < frames); ++frame) {
      driver.beforeFrame(engine);
      engine.scenes().waitForLoad();
      engine.frame(kFrameSeconds);
      if (trace) trace->afterFrame();
      driver.afterFrame(engine);
    }
    if (!driver.finished()) {
      std::cerr << "airrace: the championship did not end after " << frame << " frames\n";
      status = 1;
    }
  } else {
    std::optional<autopilot::Autopilot> pilot;
    if (!profileName.empty()) pilot.emplace(profile);
    for (int frame = 0; frame < frames; ++frame) {
      if (pilot) pilot->beforeFrame(engine);
      engine.scenes().waitForLoad();
      engine.frame(kFrameSeconds);
      if (trace) trace->afterFrame();
    }
  }
  if (trace) trace->finish();
  return status;
}
