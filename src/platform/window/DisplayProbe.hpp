#pragma once

#include <string>

namespace plat {

// Whether a window would be seen. Without X11 or Wayland (no DISPLAY or
// WAYLAND_DISPLAY, or a server that does not answer) SDL falls back to its invisible
// offscreen driver, and a game played there runs unseen. A video driver chosen in
// SDL_VIDEODRIVER is the user's choice and always counts as reachable.
struct DisplayProbe {
  bool reachable = false;
  // When not reachable: what was tried, for the message that says so.
  std::string tried;

  static DisplayProbe run();
  // Whether DISPLAY or WAYLAND_DISPLAY names a display at all (without asking it).
  static bool anyDisplayNamed();
};

}  // namespace plat
