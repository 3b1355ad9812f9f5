#include "platform/window/FramePacer.hpp"

#include <thread>

#include <fmt/format.h>

#include "platform/app/Log.hpp"

namespace plat {

namespace {
constexpr int kUnknownRefreshHz = 60;
}

FramePacer::FramePacer(int refreshHz, bool vsyncReported)
    : mode_(vsyncReported ? Mode::Watching : Mode::Timer),
      refreshHz_(refreshHz > 0 ? refreshHz : kUnknownRefreshHz) {
  period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / refreshHz_));
  if (mode_ == Mode::Timer) log::info(fmt::format("frame pacing: a timer at {} Hz (vsync unavailable)", refreshHz_));
}

void FramePacer::afterSwap() { afterSwapAt(Clock::now()); }

void FramePacer::afterSwapAt(Clock::time_point now) {
  switch (mode_) {
    case Mode::Watching:
    case Mode::Vsync:
      // Each run of kFramesWatched swaps is checked, not only the first: slow frames
      // (a loading scene, a busy machine) hide a swap that does not wait until the
      // frames get quicker.
      if (framesWatched_++ == 0) {
        watchStart_ = now;
        return;
      }
      if (framesWatched_ <= kFramesWatched) return;
      if (now - watchStart_ < period_ * kFramesWatched * 9 / 10) {
        paceByTimer("vsync reported, but swaps return at once", now);
        return;
      }
      framesWatched_ = 1;
      watchStart_ = now;
      if (mode_ == Mode::Watching) log::info(fmt::format("frame pacing: vsync ({} Hz)", refreshHz_));
      mode_ = Mode::Vsync;
      return;
    case Mode::Timer:
      break;
  }
  if (deadline_ == Clock::time_point{}) deadline_ = now;
  deadline_ += period_;
  // A frame that overran by more than a period starts the rhythm again instead of
  // hurrying the frames after it to catch up.
  if (now > deadline_ + period_) deadline_ = now;
  std::this_thread::sleep_until(deadline_);
}

void FramePacer::paceByTimer(const std::string& why, Clock::time_point now) {
  mode_ = Mode::Timer;
  deadline_ = now;
  log::info(fmt::format("frame pacing: a timer at {} Hz ({})", refreshHz_, why));
}

}  // namespace plat
