// The game's own windowed loop on SDL's offscreen driver, whose swaps never wait:
// the main menu as a player leaves it open.
//  - PacedLoop: three seconds of AppLoop::frame() with the loop's FramePacer, as
//    run() does it. Counters: frames per second (the display's 60 when paced), CPU
//    cores busy on average, and how far the resident memory moved after the first second.
//  - FramesInFlight: 3,000 frames back to back with no pacing at all, where only the
//    frame fences keep a threaded software driver from queueing every frame. Counters:
//    peak resident memory and its growth over the last 2,000 frames.
//   LP_NUM_THREADS=2 taskset -c 0,1 window_loop_bench
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/Game.hpp"
#include "platform/window/AppLoop.hpp"
#include "platform/window/FramePacer.hpp"
#include "state/GameState.hpp"
#include "support/BenchEngine.hpp"
#include "platform/engine/EngineOptions.hpp"

// Mesa's drivers leak at exit; LeakSanitizer would fail every run of this program.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

using Clock = std::chrono::steady_clock;

struct Resident {
  double nowMiB = 0;
  double peakMiB = 0;
};

Resident resident() {
  Resident r;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    std::istringstream fields(line);
    std::string key;
    double kib = 0;
    fields >> key >> kib;
    if (key == "VmRSS:") r.nowMiB = kib / 1024.0;
    if (key == "VmHWM:") r.peakMiB = kib / 1024.0;
  }
  return r;
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

plat::EngineOptions options() { return bench::gameContentOptions("airrace-window-loop-bench"); }

// The main menu in an offscreen window of the given size, as `airrace` opens it.
struct MenuInWindow {
  MenuInWindow(int width, int height, bool vsync) : game((state::resetToProgramStart(), options())) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!game.boot()) {
      std::fprintf(stderr, "window_loop_bench: the main menu does not load\n");
      std::exit(1);
    }
    plat::gfx::WindowSettings settings;
    settings.title = "window loop bench";
    settings.size = {width, height};
    settings.vsync = vsync;
    std::string error;
    app = plat::AppLoop::open(game.engine(), settings, error);
    if (!app) {
      std::fprintf(stderr, "window_loop_bench: %s\n", error.c_str());
      std::exit(1);
    }
  }
  ~MenuInWindow() {
    app.reset();
    state::resetToProgramStart();
  }
  MenuInWindow(const MenuInWindow&) = delete;
  MenuInWindow& operator=(const MenuInWindow&) = delete;

  game::Game game;
  std::unique_ptr<plat::AppLoop> app;
};

void BM_PacedLoop(benchmark::State& state) {
  MenuInWindow menu(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
  plat::FramePacer pacer(menu.app->window().refreshRate(), menu.app->window().vsyncActive());
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const Clock::time_point settled = start + std::chrono::seconds(1);
    const Clock::time_point end = start + std::chrono::seconds(3);
    double settledMiB = 0, settledCpu = 0;
    Clock::time_point settledAt{};
    long frames = 0;
    while (Clock::now() < end) {
      menu.app->frame();
      pacer.afterSwap();
      if (settledAt == Clock::time_point{} && Clock::now() >= settled) {
        settledAt = Clock::now();
        settledMiB = resident().nowMiB;
        settledCpu = cpuSeconds();
        frames = 0;
      }
      ++frames;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - settledAt).count();
    state.counters["frames_per_second"] = static_cast<double>(frames) / seconds;
    state.counters["cpu_cores_busy"] = (cpuSeconds() - settledCpu) / seconds;
    state.counters["resident_growth_MiB"] = resident().nowMiB - settledMiB;
    state.counters["paced_by_timer"] = pacer.pacingByTimer() ? 1 : 0;
  }
}
BENCHMARK(BM_PacedLoop)->Args({1280, 720})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_FramesInFlight(benchmark::State& state) {
  constexpr int kFrames = 3000;
  constexpr int kSettleFrames = 1000;
  MenuInWindow menu(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
  for (auto _ : state) {
    double settledMiB = 0;
    for (int i = 0; i < kFrames; ++i) {
      menu.app->frame();
      if (i + 1 == kSettleFrames) settledMiB = resident().nowMiB;
    }
    const Resident after = resident();
    state.counters["peak_resident_MiB"] = after.peakMiB;
    state.counters["resident_growth_MiB"] = after.nowMiB - settledMiB;
  }
}
BENCHMARK(BM_FramesInFlight)->Args({320, 180})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
