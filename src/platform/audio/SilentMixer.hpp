#pragma once

#include <AL/alc.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace plat {

// The sound card of the silent fallback: it renders a mono float loopback device,
// whose samples nobody hears, only so that its clock runs and clips end. The game
// tells it how far its time has gone (advance) and a thread of its own renders that
// far, as a real device mixes on its own thread, so a frame never waits on the mix.
// Like a sound card it keeps at most a few times real time: when the game runs
// faster than that (a headless run, a benchmark) the silent clock falls behind the
// game's, and owes it at most kMostOwedSeconds. Without threads (AIRRACE_NO_THREADS)
// advance renders at once. Stops and joins its thread before it goes, so it must go
// before the device it renders is closed.
class SilentMixer {
 public:
  using RenderSamples = void (*)(ALCdevice*, ALCvoid*, ALCsizei);

  static constexpr int kSampleRate = 8000;
  static constexpr double kMostOwedSeconds = 0.25;

  SilentMixer(ALCdevice* device, RenderSamples render);
  ~SilentMixer();
  SilentMixer(const SilentMixer&) = delete;
  SilentMixer& operator=(const SilentMixer&) = delete;

  // Lets the silent clock run `frames` further (at kSampleRate).
  void advance(std::uint32_t frames);

 private:
#if !defined(AIRRACE_NO_THREADS)
  void run();
#endif
  // Renders what is owed, at most `most` frames.
  void renderOwed(std::uint32_t most);

  ALCdevice* device_;
  RenderSamples render_;
  std::vector<float> discard_;
  // Frames the game has let the clock run (written by the game's thread only) and
  // frames rendered or let go (by the rendering thread only): owed is the difference.
  std::atomic<std::uint64_t> granted_{0};
  std::uint64_t rendered_ = 0;
#if !defined(AIRRACE_NO_THREADS)
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
#endif
};

}  // namespace plat
