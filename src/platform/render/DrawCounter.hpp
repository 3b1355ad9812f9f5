#pragma once

#include <cstdint>

namespace plat::gfx {

// Counts what one frame asked of the GPU. Every draw in this layer adds to the
// counter it is given; the frame owner resets it.
struct DrawCounter {
  std::uint32_t drawCalls = 0;
  std::uint64_t triangles = 0;

  void add(std::uint64_t triangleCount) {
    ++drawCalls;
    triangles += triangleCount;
  }
  void reset() { *this = DrawCounter{}; }
};

}  // namespace plat::gfx
