#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/GameComponents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "race/AviaoMovimento.hpp"
#include "state/GameState.hpp"
#include "support/TempFolder.hpp"

namespace racetest {

// The test course (tests/race/scenes/TestCourse.json) with the game's own prefabs:
// a start gate at x = 0, plain gates Porta1 (lane 250, x = 300) and Porta2 (lane 0,
// x = 600), the loop gate Loop1 (lane 250, x = 900), the figure eight Oito1 (lane
// 250, x = 1300), the finish at x = 1700, the course limits and the water. The
// aeroplane starts at x = -300 in the lane at z = 250, 40 units above the water.
class RaceFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  RaceFixture();
  ~RaceFixture() override;

  void frames(int n, double seconds = kFrame);
  // Frames until the condition holds; fails the test after `limit` frames.
  template <typename Condition>
  bool framesUntil(const Condition& holds, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (holds()) return true;
      engine.frame(kFrame);
    }
    return holds();
  }
  // Flies the intro until the start gate has been left: the race proper.
  void startRace();
  // Flies on until the aeroplane's x has passed the given value.
  void flyPast(float x);

  plat::GameObject& plane();
  race::AviaoMovimento& aviao();
  plat::GameObject& object(const std::string& path);
  // Moves the aeroplane to a height and lane where it is; only what lies on the way
  // hears it pass.
  void moveTo(float y, float z);
  // Hides a gate group so that the aeroplane flies past it unjudged.
  void hide(const std::string& path);

  state::GameState& s() const { return state::shared(); }

  testsupport::TempFolder temp;
  plat::Engine engine;
};

}  // namespace racetest
