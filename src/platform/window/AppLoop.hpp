#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/DynamicWorldScale.hpp"
#include "platform/render/FrameFences.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/window/Window.hpp"
#include "platform/window/EventPump.hpp"

namespace plat {

class Engine;

// The game in a window, on a desktop or in a browser's canvas: SDL with its events and game controllers, the window with
// its GL context, the event pump and the renderer around an engine. frame() is one
// whole frame and returns at once, so that a phone's or a browser's main-loop
// callback can call it; run() is the desktop's loop around it. The parts of a frame
// are public too, for screenshots and tests. Destroy it before its engine.
class AppLoop {
 public:
  static std::unique_ptr<AppLoop> open(Engine& engine, const gfx::WindowSettings& settings, std::string& error);
  ~AppLoop();
  AppLoop(const AppLoop&) = delete;
  AppLoop& operator=(const AppLoop&) = delete;

  // Events, the engine's frame for the real time since the last call (the first
  // counts as 1/60 s, a stall as at most kLongestFrame), drawing and the swap. With
  // an adaptive WorldResolution, the time from the events to the end of the swap
  // (the frame's own work, the driver's included, not run()'s pacing) steers how
  // finely the world is drawn (DynamicWorldScale); frames driven part by part keep
  // the world where the limits start it.
  // False once the window was closed; nothing runs then. While the app is in the
  // background only events are taken: a phone allows no drawing there, and the game
  // stands still until it is back.
  bool frame();
  // Until the window is closed, never faster than the display (FramePacer).
  void run();

  bool pumpEvents() { return events_->pump(); }
  void advance(double seconds);
  // Waits first while the GPU still has FrameFences::kFramesInFlight frames queued.
  void draw();
  void present();
  // What the latest draw left in the window, before it is presented.
  gfx::Image capture() const;

  gfx::Window& window() { return *window_; }
  EventPump& events() { return *events_; }
  const SceneRenderer& renderer() const { return *renderer_; }
  // Steps coarser (negative: finer) than where it starts that the world is drawn at now.
  int worldSteps() const { return scale_ ? scale_->steps() : 0; }

  static constexpr double kLongestFrame = 0.25;
  // At most two whole fractions either way: a third becomes at most a fifth or, where
  // the limits allow it, a half.
  static constexpr int kMostWorldSteps = 2;

 private:
  AppLoop(Engine& engine, std::optional<gfx::Window> window);
  void steerWorld(double workSeconds);

  Engine& engine_;
  bool extraSubsystems_ = false;
  std::optional<gfx::Window> window_;
  std::unique_ptr<EventPump> events_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::optional<gfx::FrameFences> fences_;
  gfx::WorldResolution world_;
  std::optional<gfx::DynamicWorldScale> scale_;
  std::uint64_t lastTick_ = 0;
};

}  // namespace plat
