/*
 * Builds the window, event pump, fences and renderer around an engine and drives them frame by
 * frame. frame() takes the events, advances the engine by the measured time, draws and presents;
 * it then feeds the time that took to the scale that decides how finely the next draw() renders.
 * lastTick_ carries the clock from one frame to the next, and run() repeats frame() until the pump
 * reports a request to quit, pacing between frames or sleeping in the background.
 */
#include "platform/window/AppLoop.hpp"

#include <algorithm>

#include <SDL2/SDL.h>

#include "platform/app/Application.hpp"
#include "platform/app/Log.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/Framebuffer.hpp"
#include "platform/render/GameViewport.hpp"
#include "platform/window/FramePacer.hpp"

namespace plat {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
constexpr double kFirstFrame = 1.0 / 60.0;
// Upper limit on one sleep in run(): the wait takes no event off the queue, so the next frame()
// still pumps whatever woke it.
constexpr int kBackgroundWaitMilliseconds = 250;
}  // namespace

std::unique_ptr<AppLoop> AppLoop::open(Engine& engine, const gfx::WindowSettings& settings, std::string& error) {
  EventPump::chooseHints();
  // A window with no title of its own is called after the product.
  gfx::WindowSettings titled = settings;
  if (titled.title.empty()) titled.title = engine.application().product().name;
  auto window = gfx::Window::open(titled, error);
  if (!window) return nullptr;
  std::unique_ptr<AppLoop> app(new AppLoop(engine, std::move(window)));
  // Shown before the renderer is created, so that the window has a colour while that work goes on.
  if (settings.firstColour) {
    gfx::framebuffer::begin(app->window_->drawableSize(), *settings.firstColour);
    app->window_->swap();
  }
  app->renderer_ = SceneRenderer::create(engine, settings.world, error);
  if (!app->renderer_) return nullptr;
  app->world_ = settings.world;
  if (settings.world.adaptive) {
    // An unknown refresh rate counts as 60 Hz, a period of about 16.7 ms.
    const int hz = app->window_->refreshRate() > 0 ? app->window_->refreshRate() : 60;
    app->scale_.emplace(1.0 / hz, kMostWorldSteps, app->window_->vsyncActive());
  }
  return app;
}

AppLoop::AppLoop(Engine& engine, std::optional<gfx::Window> window) : engine_(engine), window_(std::move(window)) {
  // A missing joystick layer only costs the gamepad.
  extraSubsystems_ = SDL_InitSubSystem(kSubsystems) == 0;
  if (!extraSubsystems_) log::info(std::string("no game controllers: ") + SDL_GetError());
  events_ = std::make_unique<EventPump>(engine_, *window_);
  fences_.emplace();
}

AppLoop::~AppLoop() {
  // GL objects before their context, the pump before SDL's subsystems.
  renderer_.reset();
  fences_.reset();
  events_.reset();
  if (extraSubsystems_) SDL_QuitSubSystem(kSubsystems);
  window_.reset();
}

void AppLoop::advance(double seconds) { engine_.frame(seconds); }

void AppLoop::draw() {
  fences_->waitForFreeSlot();
  renderer_->render(window_->drawableSize(), worldSteps());
}

void AppLoop::present() {
  window_->swap();
  fences_->frameSubmitted();
}

gfx::Image AppLoop::capture() const { return gfx::framebuffer::read(window_->drawableSize()); }

bool AppLoop::frame() {
  if (!pumpEvents()) return false;
  if (events_->inBackground()) {
    // Makes the first frame after the return count as 1/60 s, not as the whole time away.
    lastTick_ = 0;
    return true;
  }
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double elapsed = lastTick_ == 0 ? kFirstFrame
                                        : static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastTick_ = now;
  // A 3 s stall advances the game by 0.25 s, and the rest is dropped.
  advance(std::clamp(elapsed, 0.0, kLongestFrame));
  draw();
  present();
  if (scale_) steerWorld(static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(SDL_GetPerformanceFrequency()));
  return true;
}

void AppLoop::steerWorld(double workSeconds) {
  // A stall (a scene loading) says nothing about what drawing costs.
  if (workSeconds >= kLongestFrame) return;
  const int before = scale_->steps();
  const glm::ivec2 viewport = gfx::fitGameViewport(window_->drawableSize()).size;
  // The window may have changed size since the last frame, so the limits are set anew before the
  // measured time can move the step.
  scale_->limitSteps(gfx::worldStepsFor(viewport, world_));
  scale_->frameWorked(workSeconds);
  if (scale_->steps() == before) return;
  const glm::ivec2 size = gfx::worldSizeFor(viewport, world_, scale_->steps());
  log::info("frames " + std::string(scale_->steps() > before ? "late" : "with room to spare") + ": the world is drawn at " +
            std::to_string(size.x) + "x" + std::to_string(size.y));
}

void AppLoop::run() {
  FramePacer pacer(window_->refreshRate(), window_->vsyncActive());
  while (frame()) {
    // Nothing is drawn in the background: sleep until an event may bring the game back.
    if (events_->inBackground())
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
    else
      pacer.afterSwap();
  }
}

}  // namespace plat
