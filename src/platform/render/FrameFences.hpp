#pragma once

#include <array>
#include <cstddef>

#include <GLES3/gl3.h>

namespace plat::gfx {

// Bounds the frames the GPU may have queued. A swap on a real display waits for the
// screen, but SDL's offscreen driver returns at once, and a threaded software driver
// then keeps every unfinished frame's commands and buffers in memory. A fence after
// each swap, waited on before the frame that reuses its slot is drawn, keeps at most
// kFramesInFlight frames queued whatever the driver. Make and destroy it with its
// GL context current.
class FrameFences {
 public:
  static constexpr std::size_t kFramesInFlight = 2;

  FrameFences() = default;
  ~FrameFences();
  FrameFences(const FrameFences&) = delete;
  FrameFences& operator=(const FrameFences&) = delete;

  // Before drawing: waits until the frame drawn kFramesInFlight swaps ago is done.
  void waitForFreeSlot();
  // After the swap.
  void frameSubmitted();

 private:
// A browser queues frames itself, and WebGL allows no waiting on a fence at all.
#ifndef __EMSCRIPTEN__
  std::array<GLsync, kFramesInFlight> fences_{};
  std::size_t next_ = 0;
#endif
};

}  // namespace plat::gfx
