#if defined(__EMSCRIPTEN__)

#include "platform/web/MainLoop.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

namespace plat::web {

namespace {
void runOneFrame(void* loop) {
  auto& frame = *static_cast<std::function<bool()>*>(loop);
  if (!frame()) emscripten_cancel_main_loop();
}
}  // namespace

void runMainLoop(std::function<bool()> frame) {
  // Owned by the page from here on: the loop outlives this call.
  auto* loop = new std::function<bool()>(std::move(frame));
  // 0 frames a second: the browser's own animation rate; true: unwind main, never return.
  emscripten_set_main_loop_arg(runOneFrame, loop, 0, true);
  std::abort();
}

}  // namespace plat::web

#endif
