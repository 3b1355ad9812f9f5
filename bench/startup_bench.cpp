// Start-up as a player meets it: the time from exec to the end of a program that
// opens a 1280x720 window and shows a frame, the processor time it took (all its
// threads) and its peak resident memory. In the same run: bare_window, which only
// opens the same kind of window, clears and swaps; the game to its first frame
// (`airrace --frames 0`: the window filled in the menu's colour and shown before the
// renderer is made, then exit); and the game to the main menu drawn and shown
// (`airrace --frames 1`), each from a fresh data folder. Each iteration starts a new
// process, so that nothing is warm but the operating system's file cache and Mesa's
// shader cache, as for a player's second start. The game's figures over the bare
// one are the ratios to read.
//
//   LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen taskset -c 0,1 startup_bench
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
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
  double cpuMilliseconds = 0.0;
};

double milliseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

Exit runToExit(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return {};
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, static_cast<double>(usage.ru_maxrss) / 1024.0,
          milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}

void timeStarts(benchmark::State& state, const std::vector<std::string>& arguments) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  // Mesa's drivers leak at exit: a sanitizer build of the game would fail every start.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  double peak = 0.0;
  double cpu = 0.0;
  for (auto _ : state) {
    const Exit exit = runToExit(arguments);
    if (!exit.ok) {
      state.SkipWithError((arguments.front() + " failed").c_str());
      return;
    }
    peak = std::max(peak, exit.peakMiB);
    cpu += exit.cpuMilliseconds;
  }
  state.counters["peak_MiB"] = peak;
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
}

void BM_BareWindowStart(benchmark::State& state) { timeStarts(state, {BARE_WINDOW_PROGRAM, "1280", "720"}); }
BENCHMARK(BM_BareWindowStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void gameStarts(benchmark::State& state, const char* frames) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "airrace-startup-bench";
  std::filesystem::remove_all(data);
  timeStarts(state, {AIRRACE_PROGRAM, "--frames", frames, "--size", "1280x720", "--data", data.string()});
}

void BM_GameStartToFirstFrame(benchmark::State& state) { gameStarts(state, "0"); }
BENCHMARK(BM_GameStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GameStartToMenu(benchmark::State& state) { gameStarts(state, "1"); }
BENCHMARK(BM_GameStartToMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
