#include "platform/render/FrameFences.hpp"

#include <cstdint>

namespace plat::gfx {

#ifdef __EMSCRIPTEN__
FrameFences::~FrameFences() = default;
void FrameFences::waitForFreeSlot() {}
void FrameFences::frameSubmitted() {}
#else
namespace {
// Long enough for any frame, short enough that a lost GPU cannot hang the game.
constexpr std::uint64_t kLongestWaitNanoseconds = 1'000'000'000;
}  // namespace

FrameFences::~FrameFences() {
  for (GLsync fence : fences_)
    if (fence != nullptr) glDeleteSync(fence);
}

void FrameFences::waitForFreeSlot() {
  GLsync& fence = fences_[next_];
  if (fence == nullptr) return;
  glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNanoseconds);
  glDeleteSync(fence);
  fence = nullptr;
}

void FrameFences::frameSubmitted() {
  GLsync& fence = fences_[next_];
  if (fence != nullptr) glDeleteSync(fence);
  fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  next_ = (next_ + 1) % kFramesInFlight;
}
#endif

}  // namespace plat::gfx
