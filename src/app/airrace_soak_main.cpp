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
#include "autopilot/ChampionshipDriver.hpp"
#include "autopilot/ProfileName.hpp"
#include "game/Game.hpp"
#include "diagnostics/AllocationCounter.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr long kChampionshipFrameLimit = 60L * 60L * 60L;

void printMemory(const char* when, const soak::ResidentMemory& m) {
  fmt::print("memory {}: RSS {:.1f} MiB (peak {:.1f} MiB)\n", when, static_cast<double>(m.nowKiB) / 1024.0,
             static_cast<double>(m.peakKiB) / 1024.0);
}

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
  plat::Engine& engine = g.engine();
  if (!g.boot()) return 1;
  printMemory("at the start", soak::ResidentMemory::read());
  std::fflush(stdout);

  std::string lastStanding;
  autopilot::ChampionshipDriver driver({*autopilot::profileNamed(profileName), "Autopilot", tracks},
                                       [&lastStanding](const std::string& line) {
                                         if (line.rfind("Track 8 standings", 0) == 0) lastStanding = line;
                                       });
  soak::FrameStats stats;
  const Clock::time_point soakStart = Clock::now();
  for (int championship = 1; championship <= repeat; ++championship) {
    const Clock::time_point start = Clock::now();
    const std::int64_t framesBefore = stats.frames;
    long frame = 0;
    for (; !driver.finished() && frame < kChampionshipFrameLimit; ++frame) {
      driver.beforeFrame(engine);
      engine.scenes().waitForLoad();
      const bool raceBefore = engine.scenes().activeSceneName() == "AirRace" && !engine.scenes().loading();
      const std::uint64_t allocationsBefore = diagnostics::allocationCount();
      const Clock::time_point frameStart = Clock::now();
      engine.frame(kFrameSeconds);
      const double seconds = std::chrono::duration<double>(Clock::now() - frameStart).count();
      const std::uint64_t allocations = diagnostics::allocationCount() - allocationsBefore;
      // With no load pending at its start no scene can be built in the frame; one
      // that starts a load has the loading thread's allocations in it too.
      const bool raceFrame = raceBefore && !engine.scenes().loading();
      stats.add(seconds, raceFrame, allocations);
      driver.afterFrame(engine);
    }
    if (!driver.finished()) {
      fmt::print(stderr, "championship {} did not end after {} frames\n", championship, frame);
      return 1;
    }
    // The resident memory after each one shows a trend that start and end alone hide.
    fmt::print("championship {}: {:.1f} s, {} frames, RSS {:.1f} MiB; {}\n", championship,
               std::chrono::duration<double>(Clock::now() - start).count(), stats.frames - framesBefore,
               static_cast<double>(soak::ResidentMemory::read().nowKiB) / 1024.0, lastStanding);
    if (championship == 1) printMemory("after the first championship", soak::ResidentMemory::read());
    std::fflush(stdout);
    driver.again();
  }
  const double total = std::chrono::duration<double>(Clock::now() - soakStart).count();
  printMemory("at the end", soak::ResidentMemory::read());
  fmt::print("championships: {} in {:.1f} s, {:.1f} s each\n", repeat, total, total / repeat);
  fmt::print("race frames: {}, heap allocations {:.3f} a frame, {} frames allocated, at most {} in one\n",
             stats.raceFrames, stats.allocationsPerRaceFrame(), stats.raceFramesThatAllocated, stats.mostInOneRaceFrame);
  fmt::print("slowest frame: {:.2f} ms (race frames: {:.2f} ms) of {} frames\n", stats.slowestSeconds * 1000.0,
             stats.slowestRaceSeconds * 1000.0, stats.frames);
  return 0;
}
