#pragma once

#include <functional>

namespace plat::web {

// A browser page may not block: the frame runs from the browser's animation callback.
// Never returns; the page keeps the program alive. frame returns false to stop.
[[noreturn]] void runMainLoop(std::function<bool()> frame);

}  // namespace plat::web
