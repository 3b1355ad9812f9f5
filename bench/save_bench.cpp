// Save and load of a full championship (14 pilots, 8 tracks), in memory and through
// the save file, beside the same operations by Mono's BinaryFormatter measured in the
// same run by the C# peer. Counters: mono_us is Mono's time per operation, x_vs_mono
// how many times faster ours is. Target: at least 20 times Mono's speed for the save
// and the load in memory; the file operations wait for the disk (fsync) on both sides
// and are shown for scale only.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "state/NomesPilotos.hpp"
#include "save/Data.hpp"
#include "save/SaveCodec.hpp"
#include "save/SaveFile.hpp"
#include "state/GameState.hpp"

namespace {

save::Data fullChampionship() {
  save::Data d;
  d.fase = 8;
  d.pi.emplace();
  d.piT.emplace();
  std::vector<std::string> names(state::kNomesPilotosComputador.begin(), state::kNomesPilotosComputador.end());
  names.emplace_back("Zé Piloto");
  for (std::size_t i = 0; i < names.size(); ++i) {
    state::Pilotos p;
    p.nome = names[i];
    std::array<std::int32_t*, 8> tracks = {&p.p1, &p.p2, &p.p3, &p.p4, &p.p5, &p.p6, &p.p7, &p.p8};
    for (std::size_t t = 0; t < tracks.size(); ++t) *tracks[t] = static_cast<std::int32_t>((i * 7 + t * 3) % 16);
    p.pTotal = p.p1 + p.p2 + p.p3 + p.p4 + p.p5 + p.p6 + p.p7 + p.p8;
    d.pi->add(names[i], p);
    d.piT->add(names[i], static_cast<std::int32_t>((i * 11) % 16));
  }
  d.nome = names.back();
  d.sexo = "PlayerM";
  d.invC = true;
  d.tut1 = d.tut2 = true;
  return d;
}

// Mono's microseconds per operation, by operation name, as the peer prints them.
using MonoFigures = std::map<std::string, double>;

MonoFigures measureMono(const std::string& savePath) {
  MonoFigures figures;
#ifdef AIRRACE_SAVE_PEER
  const std::string command = std::string(AIRRACE_SAVE_PEER) + " bench '" + savePath + "' 2000";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return figures;
  std::string out;
  std::array<char, 512> buffer{};
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
  ::pclose(pipe);
  std::istringstream fields(out);
  for (std::string field; fields >> field;) {
    const auto eq = field.find('=');
    if (eq != std::string::npos) figures[field.substr(0, eq)] = std::stod(field.substr(eq + 1));
  }
#else
  (void)savePath;
#endif
  return figures;
}

void compareWithMono(benchmark::State& state, const MonoFigures& mono, const std::string& operation) {
  auto it = mono.find(operation);
  if (it == mono.end()) return;
  state.counters["mono_us"] = it->second;
  // A rate over our own time: Mono's total time for our iterations per second of ours.
  state.counters["x_vs_mono"] =
      benchmark::Counter(it->second * 1e-6 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::AddCustomContext("target",
                              "SaveInMemory and LoadInMemory at least 20x Mono; the file operations are disk-bound "
                              "(fsync) and shown for scale");
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("airrace-save-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "save.dat").string();
  const save::Data data = fullChampionship();
  const std::vector<std::uint8_t> bytes = save::encodeSave(data).bytes;
  {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  const MonoFigures mono = measureMono(path);

  benchmark::RegisterBenchmark("SaveInMemory", [&](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(save::encodeSave(data).bytes.data());
    state.counters["bytes"] = static_cast<double>(bytes.size());
    compareWithMono(state, mono, "memory_save_us");
  })->UseRealTime()->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("LoadInMemory", [&](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(save::decodeSave(bytes).data);
    compareWithMono(state, mono, "memory_load_us");
  })->UseRealTime()->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("SaveToFile", [&](benchmark::State& state) {
    save::Data(data).moveInto(state::shared());
    for (auto _ : state)
      if (!save::Save(path)) state.SkipWithError("save failed");
    compareWithMono(state, mono, "file_save_us");
  })->UseRealTime()->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("LoadFromFile", [&](benchmark::State& state) {
    for (auto _ : state)
      if (save::Load(path) != save::LoadOutcome::Loaded) state.SkipWithError("load failed");
    compareWithMono(state, mono, "file_load_us");
  })->UseRealTime()->Unit(benchmark::kMicrosecond);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return 0;
}
