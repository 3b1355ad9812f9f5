#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/window/Window.hpp"

namespace game {

// The game as a program: the engine with the game's components, started on a scene.
class Game {
 public:
  static constexpr const char* kFirstScene = "Inicio";

  explicit Game(plat::EngineOptions options);

  // Loads the first scene; false when it cannot be used (the log says why).
  bool boot(const std::string& firstScene = kFirstScene);
  // Opens the window, shows a first frame in the menu's colour at once, loads the
  // first scene and plays until the window is closed, or for `frames` frames when
  // that is not negative (start-up timings); false when there is no window to play
  // in or the scene cannot be used (the log says why).
  bool play(const std::string& firstScene, const plat::gfx::WindowSettings& settings, int frames = -1);
  // Runs frames of frameSeconds in a window of the settings' size, drawing each, and
  // writes the last one to a PNG file; false (logged) when there is no window or the
  // file cannot be written. beforeEachFrame, when given, runs before every frame (an
  // autopilot's inputs).
  bool screenshot(const std::filesystem::path& file, int frames, const plat::gfx::WindowSettings& settings,
                  double frameSeconds = 1.0 / 60.0, const std::function<void(plat::Engine&)>& beforeEachFrame = {});

  plat::Engine& engine() { return engine_; }

  // A new championship as the main menu starts it, for a screenshot pilot, at the
  // given track (1 to 8): what the results screen and the race need when a program
  // starts in them.
  static void startChampionshipAt(int track);

 private:
  plat::Engine engine_;
};

}  // namespace game
