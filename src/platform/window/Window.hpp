#pragma once

#include <SDL2/SDL.h>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/WorldResolution.hpp"

#include <optional>
#include <string>

namespace plat::gfx {

struct WindowSettings {
  std::string title;
  glm::ivec2 size{1280, 720};
  bool resizable = true;
  bool vsync = true;
  // An SDL video driver to use instead of SDL's choice ("offscreen" renders with
  // no display); empty leaves it to SDL. SDL_VIDEODRIVER in the environment wins.
  std::string videoDriver;
  // How finely the 3D world is drawn in this window.
  WorldResolution world;
  // A colour the window is filled with and shown in as soon as it opens, before the
  // renderer compiles its shaders, so that a player sees it at once; none shows
  // nothing until the first frame is drawn.
  std::optional<glm::vec4> firstColour;
};

// An SDL window with an OpenGL ES 3.0 context made current. Holds a reference on
// SDL's video subsystem for as long as it lives. Every GL object must be
// destroyed before its window.
class Window {
 public:
  // Empty when no window or no ES 3.0 context can be made; error says why.
  static std::optional<Window> open(const WindowSettings& settings, std::string& error);

  ~Window();
  Window(Window&& other) noexcept;
  Window& operator=(Window&& other) noexcept;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Keeps the drawable size up to date; feed it every window event.
  void handleEvent(const SDL_Event& event);
  glm::ivec2 drawableSize() const { return drawableSize_; }
  float aspect() const;
  // SDL accepted a swap interval; whether swaps then wait is another matter (FramePacer).
  bool vsyncActive() const { return vsyncActive_; }
  // The refresh rate of the display the window is on, 0 when it is not known.
  int refreshRate() const;
  void swap();

  SDL_Window* sdlWindow() const { return window_; }

 private:
  Window(SDL_Window* window, SDL_GLContext context, bool vsyncActive);
  void release();
  void refreshDrawableSize();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool vsyncActive_ = false;
  glm::ivec2 drawableSize_{0, 0};
};

}  // namespace plat::gfx
