#include "platform/window/Window.hpp"

#include "platform/app/Log.hpp"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <utility>

namespace plat::gfx {

namespace {

void requestEsContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
#ifdef __EMSCRIPTEN__
  // The page composites a canvas that has alpha over what lies beneath it: every pixel a
  // blended panel left short of opaque would show the page through, and the browser
  // would blend the whole canvas each frame. Without alpha it is an opaque layer.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  // The world draws offscreen there with a depth buffer of its own size (SceneRenderer),
  // and the canvas's would be one more screenful to clear, load and keep every frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

std::optional<Window> Window::open(const WindowSettings& settings, std::string& error) {
  if (!settings.videoDriver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, settings.videoDriver.c_str());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = fmt::format("SDL video could not start: {}", SDL_GetError());
    return std::nullopt;
  }
  requestEsContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.size.x, settings.size.y, flags);
  if (window == nullptr) {
    error = fmt::format("no window on video driver '{}': {}", SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none",
                        SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return std::nullopt;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    error = fmt::format("no OpenGL ES 3.0 context on video driver '{}': {}", SDL_GetCurrentVideoDriver(), SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return std::nullopt;
  }
  // A missing swap interval only costs tearing or a busy loop, never the game.
  bool vsync = false;
  if (settings.vsync) {
    vsync = SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync) log::info(fmt::format("vsync unavailable: {}", SDL_GetError()));
  }
  return Window(window, context, vsync);
}

Window::Window(SDL_Window* window, SDL_GLContext context, bool vsyncActive)
    : window_(window), context_(context), vsyncActive_(vsyncActive) {
  refreshDrawableSize();
}

Window::~Window() { release(); }

Window::Window(Window&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)),
      context_(std::exchange(other.context_, nullptr)),
      vsyncActive_(other.vsyncActive_),
      drawableSize_(other.drawableSize_) {}

Window& Window::operator=(Window&& other) noexcept {
  if (this != &other) {
    release();
    window_ = std::exchange(other.window_, nullptr);
    context_ = std::exchange(other.context_, nullptr);
    vsyncActive_ = other.vsyncActive_;
    drawableSize_ = other.drawableSize_;
  }
  return *this;
}

void Window::release() {
  if (window_ == nullptr) return;
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  window_ = nullptr;
  context_ = nullptr;
}

void Window::handleEvent(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT || window_ == nullptr) return;
  if (event.window.windowID != SDL_GetWindowID(window_)) return;
  if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) {
    refreshDrawableSize();
  }
}

float Window::aspect() const {
  return drawableSize_.y > 0 ? static_cast<float>(drawableSize_.x) / static_cast<float>(drawableSize_.y) : 1.0f;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  if (window_ == nullptr || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void Window::swap() {
  if (window_ != nullptr) SDL_GL_SwapWindow(window_);
}

void Window::refreshDrawableSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  drawableSize_ = {w, h};
}

}  // namespace plat::gfx
