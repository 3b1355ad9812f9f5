// The engine's frame with nothing but scripts: an empty scene, and 500 objects
// with a trivial behaviour each (an update and a late update that move it a little).
// Reports ns per frame and heap allocations per frame; the target is none.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "diagnostics/AllocationCounter.hpp"
#include "support/BenchEngine.hpp"

namespace {

class Drifter : public plat::Behaviour {
 public:
  void update() override {
    glm::vec3 p = transform().localPosition();
    p.x += engine().time().deltaTime();
    transform().setLocalPosition(p);
  }
  void lateUpdate() override { ++ticks; }
  long ticks = 0;
};

void runFrames(benchmark::State& state, int objects) {
  plat::Engine engine(bench::optionsIn(std::filesystem::temp_directory_path() / "airrace-frame-bench"),
                      plat::ComponentRegistry{});
  for (int i = 0; i < objects; ++i) engine.world().createObject("o").addComponent<Drifter>();
  for (int i = 0; i < 10; ++i) engine.frame(1.0 / 60.0);  // warm up: starts, first fixed steps

  const std::uint64_t before = diagnostics::allocationCount();
  for (auto _ : state) engine.frame(1.0 / 60.0);
  const double allocations = static_cast<double>(diagnostics::allocationCount() - before);
  state.counters["allocs/frame"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
  state.counters["objects"] = objects;
}

void BM_EmptySceneFrame(benchmark::State& state) { runFrames(state, 0); }
void BM_FrameOf500Scripts(benchmark::State& state) { runFrames(state, 500); }

}  // namespace

BENCHMARK(BM_EmptySceneFrame);
BENCHMARK(BM_FrameOf500Scripts);
BENCHMARK_MAIN();
