#include "platform/audio/SilentMixer.hpp"

#include <algorithm>
#include <chrono>

namespace plat {

namespace {
#if !defined(AIRRACE_NO_THREADS)
// A sound card's period: how often the thread wakes to render what is owed.
constexpr std::chrono::milliseconds kPeriod{10};
// The most it renders in one period: four times real time.
constexpr std::uint32_t kFramesPerPeriod = SilentMixer::kSampleRate / 100 * 4;
#endif
constexpr std::uint32_t kMostOwed = static_cast<std::uint32_t>(SilentMixer::kMostOwedSeconds * SilentMixer::kSampleRate);
constexpr std::size_t kChunkFrames = 512;
}  // namespace

SilentMixer::SilentMixer(ALCdevice* device, RenderSamples render)
    : device_(device), render_(render), discard_(kChunkFrames) {
#if !defined(AIRRACE_NO_THREADS)
  thread_ = std::thread([this] { run(); });
#endif
}

SilentMixer::~SilentMixer() {
#if !defined(AIRRACE_NO_THREADS)
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
#endif
}

void SilentMixer::advance(std::uint32_t frames) {
  // The game's thread is the only one that grants, so a plain store does: a locked
  // read-modify-write here would wait, every frame, for all the frame's stores.
  granted_.store(granted_.load(std::memory_order_relaxed) + std::min(frames, kMostOwed), std::memory_order_release);
#if defined(AIRRACE_NO_THREADS)
  renderOwed(kMostOwed);
#endif
}

#if !defined(AIRRACE_NO_THREADS)
void SilentMixer::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, kPeriod);
    lock.unlock();
    renderOwed(kFramesPerPeriod);
    lock.lock();
  }
}
#endif

void SilentMixer::renderOwed(std::uint32_t most) {
  const std::uint64_t granted = granted_.load(std::memory_order_acquire);
  // More owed than a sound card would keep: the silent clock lets the rest go.
  if (granted - rendered_ > kMostOwed) rendered_ = granted - kMostOwed;
  std::uint32_t taken = std::min(static_cast<std::uint32_t>(granted - rendered_), most);
  rendered_ += taken;
  while (taken > 0) {
    const auto frames = static_cast<std::uint32_t>(std::min<std::size_t>(taken, discard_.size()));
    render_(device_, discard_.data(), static_cast<ALCsizei>(frames));
    taken -= frames;
  }
}

}  // namespace plat
