#pragma once

#include <string>

#include "platform/core/Engine.hpp"

namespace game {

// The game as a program: the engine with the game's components, started on a scene.
class Game {
 public:
  static constexpr const char* kFirstScene = "Inicio";

  explicit Game(plat::EngineOptions options);

  // Loads the first scene; false when it cannot be used (the log says why).
  bool boot(const std::string& firstScene = kFirstScene);
  // Runs frames of a fixed length with no window or sound card; a scene load takes
  // one frame (see SceneManager::waitForLoad).
  void runHeadless(int frames, double frameSeconds = 1.0 / 60.0);

  plat::Engine& engine() { return engine_; }

 private:
  plat::Engine engine_;
};

}  // namespace game
