// Championships back to back in one program, as a long session of play would be:
// the resident memory at the start and the end, the heap allocations of each race
// frame and the slowest frames. Every championship is played by the autopilot from
// the main menu to the main menu again.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "soak/FrameStats.hpp"
#include "soak/ResidentMemory.hpp"
#include "autopilot/ProfileName.hpp"
#include "game/FrameObserver.hpp"
#include "game/Game.hpp"
#include "game/HeadlessRun.hpp"
#include "platform/core/Engine.hpp"
#include "diagnostics/AllocationCounter.hpp"

namespace {

using Clock = std::chrono::steady_clock;

void printMemory(const char* when, const soak::ResidentMemory& m) {
  fmt::print("memory {}: RSS {:.1f} MiB (peak {:.1f} MiB)\n", when, static_cast<double>(m.nowKiB) / 1024.0,
             static_cast<double>(m.peakKiB) / 1024.0);
}

// Times every frame, counts its allocations and reports each championship.
class SoakWatch : public game::FrameObserver {
 public:
  void booted(plat::Engine&) override {
    printMemory("at the start", soak::ResidentMemory::read());
    std::fflush(stdout);
    soakStart_ = championshipStart_ = Clock::now();
  }
  void beforeFrame(plat::Engine& engine) override {
    raceBefore_ = engine.scenes().activeSceneName() == "AirRace" && !engine.scenes().loading();
    allocationsBefore_ = diagnostics::allocationCount();
    frameStart_ = Clock::now();
  }
  void afterFrame(plat::Engine& engine) override {
    const double seconds = std::chrono::duration<double>(Clock::now() - frameStart_).count();
    const std::uint64_t allocations = diagnostics::allocationCount() - allocationsBefore_;
    // With no load pending at its start no scene can be built in the frame; one
    // that starts a load has the loading thread's allocations in it too.
    const bool raceFrame = raceBefore_ && !engine.scenes().loading();
    stats.add(seconds, raceFrame, allocations);
  }
  void championshipEnded(int championship) override {
    // The resident memory after each one shows a trend that start and end alone hide.
    fmt::print("championship {}: {:.1f} s, {} frames, RSS {:.1f} MiB; {}\n", championship,
               std::chrono::duration<double>(Clock::now() - championshipStart_).count(), stats.frames - framesBefore_,
               static_cast<double>(soak::ResidentMemory::read().nowKiB) / 1024.0, lastStanding);
    if (championship == 1) printMemory("after the first championship", soak::ResidentMemory::read());
    std::fflush(stdout);
    championshipStart_ = Clock::now();
    framesBefore_ = stats.frames;
  }
  double secondsSinceBoot() const { return std::chrono::duration<double>(Clock::now() - soakStart_).count(); }

  soak::FrameStats stats;
  std::string lastStanding;

 private:
  Clock::time_point soakStart_;
  Clock::time_point championshipStart_;
  Clock::time_point frameStart_;
  std::int64_t framesBefore_ = 0;
  std::uint64_t allocationsBefore_ = 0;
  bool raceBefore_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays championships back to back with the autopilot and reports memory, allocations and frame times."};
  int repeat = 1;
  std::string profileName = "clean";
  std::vector<int> tracks;
  std::string dataFolder;
  std::optional<std::uint64_t> seed;
  app.add_option("--repeat", repeat, "Championships to play")->check(CLI::PositiveNumber);
  app.add_option("--autopilot", profileName, "Autopilot profile")->check(CLI::IsMember(autopilot::profileNames()));
  app.add_option("--tracks", tracks, "Fly only these tracks with the profile; the others go into the water")
      ->delimiter(',')
      ->check(CLI::Range(1, 8));
  app.add_option("--data", dataFolder, "Folder for the save file")->required();
  app.add_option("--seed", seed, "Fix the random source");
  CLI11_PARSE(app, argc, argv);

  plat::EngineOptions options;
  options.dataFolder = dataFolder;
  options.seed = seed;
  game::Game g(options);
  SoakWatch watch;
  game::HeadlessOptions run;
  run.championship = autopilot::ChampionshipPlan{*autopilot::profileNamed(profileName), "Autopilot", tracks};
  run.championships = repeat;
  run.say = [&watch](const std::string& line) {
    if (line.rfind("Track 8 standings", 0) == 0) watch.lastStanding = line;
  };
  run.observer = &watch;
  const game::HeadlessResult result = game::runHeadless(g, run);
  if (result.outcome == game::HeadlessResult::Outcome::NotBooted) return 1;
  if (result.outcome == game::HeadlessResult::Outcome::Stuck) {
    fmt::print(stderr, "championship {} did not end after {} frames\n", result.championship, result.frames);
    return 1;
  }
  const soak::FrameStats& stats = watch.stats;
  const double total = watch.secondsSinceBoot();
  printMemory("at the end", soak::ResidentMemory::read());
  fmt::print("championships: {} in {:.1f} s, {:.1f} s each\n", repeat, total, total / repeat);
  fmt::print("race frames: {}, heap allocations {:.3f} a frame, {} frames allocated, at most {} in one\n",
             stats.raceFrames, stats.allocationsPerRaceFrame(), stats.raceFramesThatAllocated, stats.mostInOneRaceFrame);
  fmt::print("slowest frame: {:.2f} ms (race frames: {:.2f} ms) of {} frames\n", stats.slowestSeconds * 1000.0,
             stats.slowestRaceSeconds * 1000.0, stats.frames);
  return 0;
}
