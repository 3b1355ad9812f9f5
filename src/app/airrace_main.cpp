/*
 * Turns the command line into one of four runs: the explorer's championship, a headless run, a
 * game played in a window, or a screenshot of a scripted run. The options are parsed first, then
 * combinations that make no sense are refused, then the input file is read, all before a Game
 * exists. The explorer leaves early through its own function; the other three share one Game and
 * branch on --headless and --screenshot. The exit code is 0 for a finished run, 1 for a run that
 * failed and 2 for options or files that cannot be used; the parser returns codes of its own.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autopilot/Autopilot.hpp"
#include "autopilot/ProfileName.hpp"
#include "game/ExploreChampionship.hpp"
#include "game/Game.hpp"
#include "game/HeadlessRun.hpp"
#include "game/InputReplay.hpp"
#include "platform/app/Application.hpp"
#include "platform/engine/EngineOptions.hpp"
#include "platform/window/DisplayProbe.hpp"

namespace {

// The fixed step of headless and screenshot runs, which makes their game time depend on the number
// of frames and not on the machine's speed. A played window is not given it.
constexpr double kFrameSeconds = 1.0 / 60.0;
// The explorer flies some tracks more than once (after a back press or a relaunch):
// four hours of game time.
constexpr long kExplorationFrameLimit = 4L * 60L * 60L * 60L;
// Accepted by --autopilot like a profile, but it is not one: main returns through explore() before
// any profile is looked up by name.
constexpr const char* kExplorer = "explorer";

// The explorer's championship: exit 0 when it ended with every save loadable.
int explore(const plat::EngineOptions& options, std::uint64_t seed) {
  // Progress lines go to standard output as they come. The limit works out at 864,000 frames,
  // which at 60 a second is the four hours.
  const game::Exploration e = game::exploreChampionship(
      options, seed, [](const std::string& line) { std::cout << line << '\n'; }, kExplorationFrameLimit);
  // Built before the outcome is tested because both messages quote it; the seed is in there so
  // that a failing run can be repeated.
  const std::string figures = fmt::format("seed {}: {} saves checked, {} relaunches, {} frames", seed,
                                          e.savesChecked, e.relaunches, e.frames);
  if (!e.ended) {
    std::cerr << "airrace: explorer, " << figures << ": " << e.fault << "\n";
    return 1;
  }
  std::cout << "The championship ended, every save loadable (" << figures << ")\n";
  return 0;
}

// An empty result has two meanings, which is why there is a second output: with no path nothing
// was asked for and failed is left alone, while a file that cannot be opened or parsed prints its
// reason and sets failed. The caller must start it at false.
std::optional<game::InputReplay> readReplay(const std::string& path, bool& failed) {
  if (path.empty()) return std::nullopt;
  std::ifstream in(path);
  std::string error;
  std::optional<game::InputReplay> replay;
  if (!in)
    error = path + ": cannot be opened";
  else
    replay = game::InputReplay::parse(in, path, error);
  if (!replay) {
    std::cerr << "airrace: the input " << error << "\n";
    failed = true;
  }
  return replay;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Air Race: fly a small aeroplane through pylon gates against the clock, in a championship of eight tracks."};
  app.set_version_flag("--version", std::string(plat::Application::version()));

  bool headless = false;
  // Negative means "not given". The option's check refuses negative numbers, so a user cannot
  // produce this value, and --frames 0 remains a real request for no frames.
  int frames = -1;
  std::string dataFolder;
  std::string assetsFolder;
  // Optional so that an explicit seed of 0 differs from no seed at all.
  std::optional<std::uint64_t> seed;
  std::string scene = game::Game::kFirstScene;
  std::string screenshot;
  std::string profileName;
  bool championship = false;
  std::vector<int> tracks;
  std::string tracePath;
  std::string inputPath;
  bool continueSaved = false;
  int track = 1;
  std::vector<int> windowSize{1280, 720};
  int worldHeight = plat::gfx::WorldResolution{}.maxHeight;
  bool fixedWorld = false;

  // The pointer is kept because --screenshot excludes this flag below; the two never arrive
  // together after parsing.
  auto* headlessFlag = app.add_flag("--headless", headless, "Run without a window or sound card (tests, benchmarks, the autopilot)");
  app.add_option("--frames", frames,
                 "Run this many frames, then exit (required with --headless; 120 with --screenshot; in a window, "
                 "the frames are played in real time)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--data", dataFolder, "Folder for the save file (default: $XDG_DATA_HOME/airrace)");
  app.add_option("--assets", assetsFolder, "Folder of the game's content (default: the built-in assets)");
  app.add_option("--seed", seed, "Fix the random source (computer pilots' times)");
  app.add_option("--scene", scene, "Scene to start in (the others than Inicio with a new championship started)")->check(CLI::IsMember({"Inicio", "Resultados", "AirRace"}));
  app.add_option("--screenshot", screenshot,
                 "Run --frames frames of 1/60 s in a window (offscreen when there is no display), "
                 "write the last one to this PNG file and exit")
      ->excludes(headlessFlag);
  // The text is split at the x, so 844x390 becomes {844, 390}. Exactly two values are demanded,
  // which is what lets the window setup index [0] and [1] without a test.
  app.add_option("--size", windowSize, "The window's size, as WIDTHxHEIGHT (a phone in landscape: 844x390)")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(64, 8192))
      ->capture_default_str();
  app.add_option("--world-height", worldHeight,
                 "Draw the 3D world directly in a window up to this many pixels high (and with as many pixels as "
                 "a 19.5:9 phone at that height); a larger window has it drawn at the coarsest whole fraction of "
                 "its size (a half, a third, ...) still 360 pixels high, scaled up; the interface is always drawn "
                 "at the window's resolution (0: the world at full resolution too)")
      ->check(CLI::Range(0, 8192))
      ->capture_default_str();
  app.add_flag("--fixed-world", fixedWorld,
               "Keep the world at that resolution while playing in a window; otherwise it is drawn a step "
               "coarser (down to 360 pixels high) while frames take longer than the display's period, and a step "
               "finer (as far as --world-height allows) while they have room to spare (screenshots always keep it "
               "fixed)");
  app.add_option("--track", track, "With --scene AirRace: the track to race (the championship's Qualify of it)")
      ->check(CLI::Range(1, 8));
  // The explorer's name joins the list so that the membership check on --autopilot lets it
  // through.
  std::vector<std::string> autopilots = autopilot::profileNames();
  autopilots.emplace_back(kExplorer);
  auto* autopilotOption =
      app.add_option("--autopilot", profileName,
                     "With --headless or --screenshot: fly every race with this autopilot profile; \"explorer\" "
                     "(with --headless --championship) mixes the profiles, presses back, pauses, retries, leaves "
                     "and relaunches at random moments following --seed, checks that every save loads, and exits "
                     "0 when the championship reached its end, 1 with the reason otherwise")
          ->check(CLI::IsMember(autopilots));
  // The requirements form a chain: --tracks and --continue need this flag, and this flag needs
  // --autopilot. Later code relies on it: a championship implies a profile name.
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
  app.add_option("--trace", tracePath, "With --headless: write a JSON line for every volume entered or left, every "
                                       "change of the penalty account and every race's end");
  app.add_option("--input", inputPath,
                 "With --headless or --screenshot: play back keys and fingers from this file of JSON lines "
                 "({\"frame\":N,\"key\":\"Escape\",\"down\":true} or {\"frame\":N,\"touch\":0,\"phase\":\"began\","
                 "\"x\":0.5,\"y\":0.5}, x and y fractions of the screen, y up)");
  // The macro returns from main on a bad option, and also after --help or --version. The variables
  // bound above hold the user's values only from here on.
  CLI11_PARSE(app, argc, argv);

  plat::EngineOptions options;
  options.dataFolder = dataFolder;
  options.assetsFolder = assetsFolder;
  options.seed = seed;

  // A championship ends by itself, but any other headless run would have no end without a frame
  // count.
  if (headless && frames < 0 && !championship) {
    std::cerr << "airrace: --headless needs --frames N (or --autopilot P --championship)\n";
    return 2;
  }
  // Without --headless this refuses a trace, an autopilot that has no screenshot to fly for, and
  // any championship. An autopilot with --screenshot alone passes.
  if (!headless && ((!profileName.empty() && (screenshot.empty() || championship)) || !tracePath.empty())) {
    std::cerr << "airrace: --trace and --championship go with --headless, --autopilot with --headless or --screenshot\n";
    return 2;
  }
  // The explorer picks its own profiles, tracks and relaunches, so options that would steer those
  // are refused instead of being silently ignored.
  if (profileName == kExplorer && (!headless || !championship || !tracks.empty() || continueSaved || !tracePath.empty())) {
    std::cerr << "airrace: --autopilot explorer goes with --headless --championship [--seed N] alone\n";
    return 2;
  }
  if (!headless && screenshot.empty() && !inputPath.empty()) {
    std::cerr << "airrace: --input goes with --headless or --screenshot\n";
    return 2;
  }
  bool unreadable = false;
  // Read before a display is probed or a Game is built, so a bad file ends the program at once.
  std::optional<game::InputReplay> replay = readReplay(inputPath, unreadable);
  if (unreadable) {
    return 2;
  }
  // explore() is handed the options and not a Game, so nothing below applies to it. With no --seed
  // it runs with seed 1.
  if (profileName == kExplorer) return explore(options, seed.value_or(1));
  // SDL's offscreen driver draws with no display at all.
  if (!screenshot.empty() && std::getenv("SDL_VIDEODRIVER") == nullptr && !plat::DisplayProbe::anyDisplayNamed())
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

  // Only a game somebody plays needs a reachable display; headless runs and screenshots skip the
  // probe.
  if (!headless && screenshot.empty()) {
    // Played on SDL's invisible fallback the game would only eat the machine, unseen.
    const plat::DisplayProbe display = plat::DisplayProbe::run();
    if (!display.reachable) {
      std::cerr << "airrace: no display to play on (" << display.tried
                << "); run it in a desktop session or under Xvfb (xvfb-run -a tools/run), choose a video driver in "
                   "SDL_VIDEODRIVER, or use --headless or --screenshot FILE (see --help)\n";
      return 1;
    }
  }
  game::Game g(options);
  // The results screen and the race need a championship, as the main menu starts one.
  if (scene != game::Game::kFirstScene && !championship) game::Game::startChampionshipAt(track);
  if (headless) {
    game::HeadlessOptions run;
    run.scene = scene;
    run.frames = frames;
    run.frameSeconds = kFrameSeconds;
    // The Clean fallback matters little: a championship always has a name, and without --autopilot
    // the value is never used, since run.pilot is then left unset.
    const autopilot::Profile profile = autopilot::profileNamed(profileName).value_or(autopilot::Profile::Clean);
    if (championship) {
      run.championship = autopilot::ChampionshipPlan{profile, "Autopilot", tracks, continueSaved};
      run.say = [](const std::string& line) { std::cout << line << '\n'; };
    } else if (!profileName.empty()) {
      run.pilot = profile;
    }
    // Declared outside the condition because run.trace keeps a pointer to it; the stream must live
    // until runHeadless returns.
    std::ofstream traceFile;
    if (!tracePath.empty()) {
      traceFile.open(tracePath, std::ios::out | std::ios::trunc);
      if (!traceFile) {
        std::cerr << "airrace: cannot write the trace " << tracePath << "\n";
        return 2;
      }
      run.trace = &traceFile;
    }
    // Also a bare pointer, into the optional above, which stays in place for the whole run.
    if (replay) run.input = &*replay;
    const game::HeadlessResult result = game::runHeadless(g, run);
    if (result.outcome == game::HeadlessResult::Outcome::Stuck)
      std::cerr << "airrace: the championship did not end after " << result.frames << " frames\n";
    if (result.outcome == game::HeadlessResult::Outcome::NothingToContinue)
      std::cerr << "airrace: --continue: " << result.reason << "\n";
    // Only Done counts as success, so scripts see 1 both for a championship that got stuck and for
    // a --continue with nothing to continue.
    return result.outcome == game::HeadlessResult::Outcome::Done ? 0 : 1;
  }
  plat::gfx::WindowSettings window;
  window.size = {windowSize[0], windowSize[1]};
  window.world = plat::gfx::WorldResolution::ofHeight(worldHeight);
  if (screenshot.empty()) {
    // Adaptive resolution is decided here for played windows only, so that a screenshot does not
    // depend on how fast the machine draws.
    window.world.adaptive = !fixedWorld;
    // frames may still be -1 here, meaning no --frames was given.
    return g.play(scene, window, frames) ? 0 : 1;
  }
  if (!g.boot(scene)) return 1;
  // The picture must keep the size asked for, and frames advance by a fixed step, so waiting for
  // the display would only slow the run.
  window.resizable = false;
  window.vsync = false;
  // Stays empty when there is neither an autopilot nor an input file.
  std::function<void(plat::Engine&)> flying;
  std::shared_ptr<autopilot::Autopilot> pilot;
  if (auto profile = autopilot::profileNamed(profileName)) pilot = std::make_shared<autopilot::Autopilot>(*profile);
  // The replay is moved out, so the optional must not be used after this. Shared pointers let the
  // callback be copied, as std::function requires, while every copy drives the same pilot and
  // replay.
  auto recorded = replay ? std::make_shared<game::InputReplay>(std::move(*replay)) : nullptr;
  if (pilot || recorded)
    flying = [pilot, recorded](plat::Engine& e) {
      // The autopilot acts first and recorded input second, in every frame; a run may have both.
      if (pilot) pilot->beforeFrame(e);
      if (recorded) recorded->beforeFrame(e);
    };
  // With no --frames, 120 steps of 1/60 s make two seconds of game time before the picture. An
  // explicit 0 is passed on as 0.
  return g.screenshot(screenshot, frames < 0 ? 120 : frames, window, kFrameSeconds, flying) ? 0 : 1;
}
