/*
 * Finds out whether a window would be visible by starting SDL's video subsystem briefly and
 * looking at the driver it picked. Cheap answers come first: a chosen SDL_VIDEODRIVER or the lack
 * of a named display settles it without starting SDL.
 */
#include "platform/window/DisplayProbe.hpp"

#include <cstdlib>
#include <string_view>

#include <SDL2/SDL.h>
#include <fmt/format.h>

namespace plat {

namespace {

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  // An empty variable counts as unset.
  return value != nullptr && *value != '\0';
}

std::string described(const char* variable) {
  return isSet(variable) ? fmt::format("{}={}", variable, std::getenv(variable)) : fmt::format("{} unset", variable);
}

bool invisible(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

}  // namespace

bool DisplayProbe::anyDisplayNamed() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"); }

DisplayProbe DisplayProbe::run() {
  DisplayProbe probe;
  if (isSet("SDL_VIDEODRIVER")) {
    probe.reachable = true;
    return probe;
  }
  const std::string variables = described("DISPLAY") + ", " + described("WAYLAND_DISPLAY");
  if (!anyDisplayNamed()) {
    probe.tried = variables;
    return probe;
  }
  // Only the kind of server that was named is tried, so that the other one's library
  // does not print its own complaint beside ours.
  if (isSet("DISPLAY") != isSet("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("DISPLAY") ? "x11" : "wayland");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    const char* driver = SDL_GetCurrentVideoDriver();
    // A successful start is not enough, since SDL may have picked an invisible driver.
    probe.reachable = driver != nullptr && !invisible(driver);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // Undoes the x11 or wayland choice, which would otherwise bind any later video start too.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!probe.reachable) probe.tried = fmt::format("{}: no X11 or Wayland server answered", variables);
  return probe;
}

}  // namespace plat
