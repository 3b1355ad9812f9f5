#pragma once

#include <chrono>
#include <string>

namespace plat {

// Keeps a window's loop from running faster than its display. A swap interval that
// SDL accepted is trusted until the frames show otherwise: SDL's offscreen driver,
// some remote and virtual displays accept one and then return from every swap at
// once. Then, as when vsync is unavailable, frames are paced by a timer against
// fixed deadlines one display period apart, so that the frame time stays steady
// whatever each frame's work took. The choice is logged once.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // refreshHz 0 (unknown) counts as 60 Hz.
  FramePacer(int refreshHz, bool vsyncReported);

  // Call once after each swap; sleeps when the timer paces.
  void afterSwap();
  // For a caller that keeps its own clock (tests): it sleeps only until a deadline
  // that lies ahead of the real clock.
  void afterSwapAt(Clock::time_point now);

  bool pacingByTimer() const { return mode_ == Mode::Timer; }
  Clock::duration period() const { return period_; }
  // What afterSwapAt last asked for: the deadline it slept or would sleep until.
  Clock::time_point deadline() const { return deadline_; }

  // Frames in one run of the watch on a swap interval; a display that honours it
  // cannot show them in much less than as many periods (a tenth is left for the
  // jitter of the moment a swap returns).
  static constexpr int kFramesWatched = 30;

 private:
  enum class Mode { Watching, Vsync, Timer };

  void paceByTimer(const std::string& why, Clock::time_point now);

  Mode mode_;
  Clock::duration period_;
  int refreshHz_;
  int framesWatched_ = 0;
  Clock::time_point watchStart_{};
  Clock::time_point deadline_{};
};

}  // namespace plat
