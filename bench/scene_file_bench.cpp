// Hostile scene files refused by the loading thread's reader, with the game's own
// component registry and the shipped assets and prefabs: how long each refusal takes
// and how much memory it needs at its peak. The target for every one is 50 ms and
// 64 MB; the counters give the figures (peak_MiB is the resident set's growth over
// the refusal, measured by resetting the kernel's high-water mark first). Measured
// in the release build on a shared machine: every refusal within 2 ms and 2 MiB, but
// a scene of 20,000 prefab instances (26 ms, 10 MiB: it parses before its copies
// exhaust the budget of values).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "soak/ResidentMemory.hpp"
#include "game/GameComponents.hpp"
#include "platform/scene/SceneError.hpp"
#include "platform/scene/SceneFile.hpp"

namespace {

std::filesystem::path assetsFolder() {
  const char* assets = std::getenv("AIRRACE_ASSETS");
  return assets != nullptr ? assets : AIRRACE_SOURCE_ASSETS;
}

std::string repeated(const std::string& piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

std::string nestedChildren(int levels) {
  std::string open;
  std::string close;
  for (int i = 0; i < levels; ++i) {
    open += R"({"name": "L", "children": [)";
    close += "]}";
  }
  return R"({"name": "Bad", "objects": [)" + open + R"({"name": "End"})" + close + "]}";
}

std::string withObject(const std::string& object) { return R"({"name": "Bad", "objects": [)" + object + "]}"; }

struct Hostile {
  const char* name;
  std::function<std::string()> content;
};

const Hostile kHostile[] = {
    {"ListNested300000Deep", [] { return R"({"name": "Bad", "objects": )" + repeated("[", 300000) + repeated("]", 300000) + "}"; }},
    {"ChildrenNested4000Deep", [] { return nestedChildren(4000); }},
    {"File100MB", [] { return R"({"name": ")" + std::string(100u << 20, 'x') + R"(", "objects": []})"; }},
    {"MillionValues", [] { return withObject(repeated("1,", 1000000) + "1"); }},
    {"PrefabsMultiplied", [] { return withObject(repeated(R"({"prefab": "TableRow", "name": "R"},)", 20000) + R"({"name": "E"})"); }},
    {"NumberPastItsRange",
     [] { return withObject(R"({"name": "P", "components": [{"type": "ParticleSystem", "maxParticles": 18446744073709551615}]})"); }},
    {"SoundThatIsAFolder",
     [] { return withObject(R"({"name": "S", "components": [{"type": "AudioSource", "clip": "audio"}]})"); }},
    {"MaterialThatIsAFolder",
     [] { return withObject(R"({"name": "M", "components": [{"type": "MeshRenderer", "mesh": "box", "material": "materials"}]})"); }},
};

void refuse(benchmark::State& state, const Hostile& hostile) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("airrace-scene-file-bench-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << hostile.content();
  const plat::ComponentRegistry registry = game::makeComponentRegistry();
  const std::filesystem::path assets = assetsFolder();
  double peakMiB = 0.0;
  bool refused = true;
  for (auto _ : state) {
    state.PauseTiming();
    // Freed memory goes back to the system first, so that the refusal's own pages
    // count; then the high-water mark starts again from here.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const soak::ResidentMemory before = soak::ResidentMemory::read();
    state.ResumeTiming();
    try {
      plat::SceneFile::read(file, assets, registry);
      refused = false;
    } catch (const plat::SceneError&) {
    }
    state.PauseTiming();
    const soak::ResidentMemory after = soak::ResidentMemory::read();
    peakMiB = std::max(peakMiB, static_cast<double>(after.peakKiB - before.nowKiB) / 1024.0);
    state.ResumeTiming();
  }
  std::filesystem::remove(file);
  if (!refused) state.SkipWithError("the hostile file was read as a scene");
  state.counters["peak_MiB"] = peakMiB;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const Hostile& h : kHostile)
    benchmark::RegisterBenchmark((std::string("Refuse/") + h.name).c_str(), [&h](benchmark::State& s) { refuse(s, h); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
