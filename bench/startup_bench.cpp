// Start-up as a player meets it: the time from exec to the end of a program that
// opens a 1280x720 window and shows one frame, and the program's peak resident
// memory. Two programs in the same run: the game (`airrace --frames 1`, the main
// menu from a fresh data folder) and bare_window, which only opens the same kind of
// window, clears and swaps. Each iteration starts a new process, so that nothing is
// warm but the operating system's file cache and Mesa's shader cache, as for a
// player's second start. The game's figure over the bare one is the ratio to read.
//
//   LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen taskset -c 0,1 startup_bench
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Exit {
  bool ok = false;
  double peakMiB = 0.0;
};

Exit runToExit(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return {};
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void timeStarts(benchmark::State& state, const std::vector<std::string>& arguments) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  double peak = 0.0;
  for (auto _ : state) {
    const Exit exit = runToExit(arguments);
    if (!exit.ok) {
      state.SkipWithError((arguments.front() + " failed").c_str());
      return;
    }
    peak = std::max(peak, exit.peakMiB);
  }
  state.counters["peak_MiB"] = peak;
}

void BM_BareWindowStart(benchmark::State& state) { timeStarts(state, {BARE_WINDOW_PROGRAM, "1280", "720"}); }
BENCHMARK(BM_BareWindowStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GameStartToFirstFrame(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "airrace-startup-bench";
  std::filesystem::remove_all(data);
  timeStarts(state, {AIRRACE_PROGRAM, "--frames", "1", "--size", "1280x720", "--data", data.string()});
}
BENCHMARK(BM_GameStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
