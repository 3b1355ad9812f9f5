// The frame's evaluation point under the race's load: 50 animations (two smooth
// tracks on a child each, an event per loop) and 4 particle systems (the trail
// and effects, emitters moving). Reports the time per evaluation and the heap
// allocations per frame, which steady play should keep at zero.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationComponents.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/particles/ParticleComponents.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "diagnostics/AllocationCounter.hpp"
#include "support/BenchEngine.hpp"


namespace {

// Race builds the animated objects and particle systems inside one engine, and both benchmarks
// build their own Race before timing anything. The registry made by makeRegistry goes into the
// engine, and Race's constructor looks Marker's Tick up in it so that every clip can raise that
// method as its event. BM_EvaluationPoint then calls the animation system's evaluate directly,
// while BM_WholeFrame goes through Race::frame, which moves the emitters and runs the engine. The
// allocation count is read after the settling frames and again after the timed loop, so set-up is
// left out of the figure.
class Marker : public plat::Behaviour {
 public:
  int ticks = 0;
  void Tick() { ++ticks; }
};

plat::ComponentRegistry makeRegistry() {
  plat::ComponentRegistry r;
  plat::registerAnimationComponents(r);
  plat::registerParticleComponents(r);
  r.add<Marker>("Marker").method("Tick", &Marker::Tick);
  return r;
}

// Keys fall every 0.5 s, so the fifth lands exactly on the 2 s length. For k = 3 the position key
// is (15, phase + 1, 0) at 1.5 s and the rotation key is 270 degrees about y. The rotation ends at
// 360, which meets the 0 it started from when the clip loops.
plat::AnimationClip spinClip(const plat::MethodInfo* tick, float phase) {
  plat::AnimationClip clip;
  clip.name = "Giro";
  clip.wrapMode = plat::WrapMode::Loop;
  clip.length = 2.0f;
  plat::AnimationTrack position{"Modelo", plat::AnimatedProperty::Position, true, {}};
  plat::AnimationTrack rotation{"Modelo", plat::AnimatedProperty::Rotation, false, {}};
  for (int k = 0; k <= 4; ++k) {
    const float t = 0.5f * static_cast<float>(k);
    position.keys.push_back({t, glm::vec4(t * 10.0f, phase + static_cast<float>(k % 2), 0.0f, 0.0f)});
    rotation.keys.push_back({t, glm::vec4(0.0f, 90.0f * static_cast<float>(k), 0.0f, 0.0f)});
  }
  clip.tracks = {position, rotation};
  clip.events = {{1.0f, tick}};
  return clip;
}

struct Race {
  // Must stay declared before engine, whose initialiser reads it.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "airrace-anim-bench";
  plat::Engine engine{bench::optionsIn(folder), makeRegistry()};
  // Not owned: the components belong to objects in the engine's world.
  std::vector<plat::ParticleSystem*> effects;

  Race() {
    // The result is used without a null check, so both names must match what makeRegistry
    // registered.
    const plat::MethodInfo* tick = engine.registry().find("Marker")->method("Tick");
    for (int i = 0; i < 50; ++i) {
      plat::GameObject& o = engine.world().createObject("Animado");
      // The child's name has to match the "Modelo" that spinClip's tracks are aimed at.
      engine.world().createObject("Modelo", &o);
      o.addComponent<Marker>();
      auto& anim = o.addComponent<plat::Animation>();
      anim.setClips({spinClip(tick, static_cast<float>(i))});
      anim.play();
    }
    for (int i = 0; i < 4; ++i) {
      plat::GameObject& o = engine.world().createObject("pFrente");
      auto& ps = o.addComponent<plat::ParticleSystem>();
      // 200 a second living 1.5 s comes to about 300 particles, so the cap of 512 leaves room. The
      // 240 settling frames last 4 s, longer than one lifetime.
      ps.setMaxParticles(512);
      ps.emissionRate = 200.0f;
      ps.startLifetime = 1.5f;
      ps.gravity = {0.0f, -2.0f, 0.0f};
      effects.push_back(&ps);
    }
    // Settle: budgets filled, every clip bound, every lazy structure made.
    for (int f = 0; f < 240; ++f) frame();
  }
  // Emitters move first, so the engine's frame sees the new positions: 160 / 60, about 2.67 units
  // a frame.
  void frame() {
    for (plat::ParticleSystem* ps : effects) {
      glm::vec3 p = ps->transform().position();
      ps->transform().setPosition(p + glm::vec3(160.0f / 60.0f, 0.0f, 0.0f));
    }
    engine.frame(1.0 / 60.0);
  }
};

void BM_EvaluationPoint(benchmark::State& state) {
  Race race;
  plat::AnimationSystem& system = race.engine.animation();
  const plat::Time& time = race.engine.time();
  const long long before = static_cast<long long>(diagnostics::allocationCount());
  // No engine frame runs in this loop, so each call gets the time as the last settling frame left
  // it.
  for (auto _ : state) system.evaluate(time);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(static_cast<long long>(diagnostics::allocationCount()) - before), benchmark::Counter::kAvgIterations);
  // Counted after the loop, so that the summing is not timed.
  std::size_t live = 0;
  for (const plat::ParticleSystem* ps : race.effects) live += ps->particles().size();
  state.counters["particles"] = static_cast<double>(live);
  state.counters["animated"] = static_cast<double>(system.animatedCount());
}
BENCHMARK(BM_EvaluationPoint);

void BM_WholeFrame(benchmark::State& state) {
  Race race;
  const long long before = static_cast<long long>(diagnostics::allocationCount());
  for (auto _ : state) race.frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(static_cast<long long>(diagnostics::allocationCount()) - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeFrame);

}  // namespace

BENCHMARK_MAIN();
