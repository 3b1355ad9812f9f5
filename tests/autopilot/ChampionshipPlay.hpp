#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autopilot/ChampionshipDriver.hpp"
#include "save/Data.hpp"
#include "platform/core/Engine.hpp"
#include "state/GameState.hpp"
#include "support/TempFolder.hpp"

namespace autopilottest {

// The whole game on its own content, from its main menu, driven by the
// championship driver at 60 frames a second, each scene load waited for. The save file lives in a data folder
// that outlives a restart of the program; the videos between tracks are the
// built-in house ad, watched to the end.
class ChampionshipPlay : public ::testing::Test {
 protected:
  ChampionshipPlay() { startProgram(); }
  ~ChampionshipPlay() override;

  // A fresh program: class-level state at its program-start values, a new engine,
  // the main menu open.
  void startProgram(std::uint64_t seed = 7);
  // Drives frames until `done` holds after one (checked after every frame), or fails
  // the test after `frameLimit` frames.
  void play(autopilot::ChampionshipDriver& driver, const std::function<bool()>& done, int frameLimit = 60 * 60 * 30);
  autopilot::ChampionshipDriver::Say collect() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
  bool said(const std::string& line) const;
  bool saidSomethingStartingWith(const std::string& start) const;

  save::Data savedRecord() const;
  std::string activeScene() const { return engine->scenes().activeSceneName(); }
  state::GameState& s() const { return state::shared(); }

  testsupport::TempFolder temp;
  std::unique_ptr<plat::Engine> engine;
  std::vector<std::string> lines;
};

}  // namespace autopilottest
