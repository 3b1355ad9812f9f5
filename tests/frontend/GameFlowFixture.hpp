#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "save/Data.hpp"
#include "support/FakeRewardedVideo.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "state/GameState.hpp"
#include "support/TempFolder.hpp"

namespace flowtest {

// The game's own menu and results scenes, with a race scene of the test's own in
// place of "AirRace": it holds only the loading screen, and the test finishes each
// race at once with the time it chooses, as the race's continue does. Scene changes
// go through the real loading screen and background load. The save file lives in a
// data folder that outlives a restart of the program.
class GameFlowFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  GameFlowFixture();
  ~GameFlowFixture() override;

  // A fresh program: class-level state at its program-start values, a new engine
  // (random source seeded), the fake video provider, no scene loaded.
  void startProgram(std::uint64_t seed = 11);
  void openScene(const std::string& name);

  void frame();
  void frames(int n);
  // Frames, with a short real sleep for the loading thread, until `name` is the
  // active scene; fails the test when it never comes.
  void waitForScene(const std::string& name);

  plat::GameObject& object(const std::string& path) const;
  template <typename T>
  T& component(const std::string& path) const {
    T* c = object(path).getComponent<T>();
    if (c == nullptr) throw std::runtime_error(path + " has no such component");
    return *c;
  }
  bool shown(const std::string& path) const { return object(path).activeInHierarchy(); }

  // A finger down and up on the middle of the control as the interface laid it out.
  void tap(const std::string& path);
  // Types into the menu's name entry through a touch on it and the keyboard.
  void typeName(const std::string& name);

  // In the race scene: the run is over with this total time (ms) or did not finish;
  // the race's continue hands it on and requests the results screen.
  void finishRace(std::int32_t tempoTotal, bool desq = false);
  void pressContinue();

  // The results screen's panels that are shown, as "pR14", "pT", "pR4+pT"...
  std::string panels() const;

  std::filesystem::path savePath() const;
  save::Data savedRecord() const;

  state::GameState& s() const { return state::shared(); }

  testsupport::TempFolder temp;
  std::unique_ptr<plat::Engine> engine;
  testsupport::FakeRewardedVideo* ads = nullptr;
};

}  // namespace flowtest
