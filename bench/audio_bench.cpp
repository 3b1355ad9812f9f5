// Per-frame cost of the game's sound sources: 20 voices updated the way the
// race updates its engine (volume fade, pitch from the aeroplane's attitude,
// play-state queries), and the same frame mixed by OpenAL. Heap allocations
// made through operator new are counted per frame; the steady state must make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioVoice.hpp"
#include "diagnostics/AllocationCounter.hpp"

namespace {

// Scene opens a loopback device, which mixes into memory when asked, and sets up looping voices
// that share one clip. Each call to updateVoices stands for one game frame, and the render call
// mixes the sound of that frame. The two update benchmarks first run twenty warm-up frames and
// only then read the allocation count, which reportAllocations turns into a per-frame figure. The
// last benchmark measures a voice's whole life instead.
constexpr int kVoices = 20;
constexpr int kRate = 44100;
// 44100 / 60 = 735 sample frames, so the stereo mix buffer holds 1470 floats.
constexpr int kFramesPerGameFrame = kRate / 60;

// One second of a 90 Hz sine holds exactly 90 cycles of 245 samples, so the end of the loop joins
// its start without a step.
plat::PcmData engineLoop() {
  plat::PcmData pcm;
  pcm.sampleRate = 22050;
  pcm.samples.resize(22050);
  for (std::size_t i = 0; i < pcm.samples.size(); ++i)
    pcm.samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(2.0 * std::numbers::pi * 90.0 * static_cast<double>(i) / 22050.0));
  return pcm;
}

struct Scene {
  // Declared first so that it is destroyed last, after the voices and the clip made on it.
  plat::AudioDevice device{plat::LoopbackFormat{kRate, 2, plat::LoopbackFormat::Sample::Float32}};
  std::shared_ptr<const plat::AudioClip> clip = plat::AudioClip::fromPcm(device, "engine", engineLoop()).clip;
  std::vector<plat::AudioVoice> voices;
  std::vector<float> mix = std::vector<float>(kFramesPerGameFrame * 2);
  long frame = 0;

  Scene() {
    voices.reserve(kVoices);
    for (int i = 0; i < kVoices; ++i) {
      voices.emplace_back(device);
      voices.back().setClip(clip);
      voices.back().setLooping(true);
      voices.back().setVolume(0.0f);
      voices.back().play();
    }
  }

  // What the behaviours do to their sources in one frame.
  int updateVoices() {
    ++frame;
    int playing = 0;
    for (int i = 0; i < kVoices; ++i) {
      plat::AudioVoice& v = voices[static_cast<std::size_t>(i)];
      // The fade takes about ten updates from silence, so it is over within the twenty warm-up
      // frames.
      if (v.volume() < 1.0f) v.setVolume(v.volume() + 0.1f);
      // Pitch stays between 0.8 and 1.2. Adding i puts each voice one frame's phase ahead of the
      // one before, so they do not all share one value.
      v.setPitch(1.0f + 0.2f * static_cast<float>(std::sin(0.01 * static_cast<double>(frame + i))));
      if (v.isPlaying()) ++playing;
    }
    return playing;
  }
};

// Call it after the timed loop, when the iteration count is final.
void reportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(static_cast<long>(diagnostics::allocationCount()) - before) /
                                                      static_cast<double>(state.iterations()));
}

void BM_UpdateTwentyVoices(benchmark::State& state) {
  Scene scene;
  for (int warm = 0; warm < 20; ++warm) scene.updateVoices();
  const long before = static_cast<long>(diagnostics::allocationCount());
  for (auto _ : state) benchmark::DoNotOptimize(scene.updateVoices());
  reportAllocations(state, before);
}
BENCHMARK(BM_UpdateTwentyVoices);

void BM_UpdateAndMixTwentyVoices(benchmark::State& state) {
  Scene scene;
  for (int warm = 0; warm < 20; ++warm) {
    scene.updateVoices();
    scene.device.render(scene.mix);
  }
  const long before = static_cast<long>(diagnostics::allocationCount());
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.updateVoices());
    scene.device.render(scene.mix);
    // Makes the compiler treat the mix as read, so its writes cannot be dropped.
    benchmark::ClobberMemory();
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_UpdateAndMixTwentyVoices)->Unit(benchmark::kMicrosecond);

// The voice dies at the end of each pass, so its destruction is timed too. Scene's own twenty
// voices exist all the while.
void BM_CreateAndDropAVoice(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    plat::AudioVoice voice(scene.device);
    voice.setClip(scene.clip);
    voice.play();
  }
}
BENCHMARK(BM_CreateAndDropAVoice);

}  // namespace

BENCHMARK_MAIN();
