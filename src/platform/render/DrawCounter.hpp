#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace plat::gfx {

// Counts what one frame asked of the GPU. Every draw in this layer adds to the
// counter it is given; the frame owner resets it.
struct DrawCounter {
  std::uint32_t drawCalls = 0;
  std::uint64_t triangles = 0;
  // The size the 3D world was drawn at (the viewport's, unless it was scaled up).
  glm::ivec2 worldSize{0};

  void add(std::uint64_t triangleCount) {
    ++drawCalls;
    triangles += triangleCount;
  }
  void reset() { *this = DrawCounter{}; }
};

}  // namespace plat::gfx
