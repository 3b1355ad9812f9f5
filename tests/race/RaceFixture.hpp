#pragma once

#include <gtest/gtest.h>

#include <string>

#include <glm/vec2.hpp>

#include "game/GameComponents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Text.hpp"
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
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  // A frame that holds exactly one fixed step, for flying by the step.
  static constexpr double kStep = 0.02;

  // A course of tests/race/scenes; the test course unless a fixture asks for another.
  explicit RaceFixture(const char* scene = "TestCourse");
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
  // Flies the intro until the start gate has been left: the race proper. The first
  // race's tutorial, which makes the race wait, is tapped closed as a player would.
  void startRace();
  void leaveStartGate();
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

  // Frames of one fixed step each.
  void steps(int n);
  // Holds the pitch axis, as the on-screen control sets it, until the aeroplane has
  // turned by `degrees`: direction -1 raises the nose, +1 lowers it. The last step
  // takes only the remainder, as a thumb easing off would; then the axis is released.
  void pitch(float degrees, float direction);
  // The same, stopping early once `done` holds after a step; returns the degrees left.
  template <typename Condition>
  float pitchUntil(float degrees, float direction, const Condition& done) {
    const float rate = aviao().velInclinacao;
    float remaining = degrees;
    while (remaining > 1e-4f && !done()) {
      const float deflection = remaining / rate < 1.0f ? remaining / rate : 1.0f;
      engine.input().setAxis("Vertical", direction * deflection);
      engine.frame(kStep);
      remaining -= deflection * rate;
    }
    engine.input().setAxis("Vertical", 0.0f);
    return remaining;
  }

  // Interface elements, where the latest interface pass laid them out.
  glm::vec2 centreOf(const std::string& path);
  plat::Text& text(const std::string& path);
  // A finger down and up on an element, one frame each.
  void tap(const std::string& path);
  // A finger that comes down at `from`, moves to `to` and lifts there, a frame a step.
  void swipe(glm::vec2 from, glm::vec2 to);

  state::GameState& s() const { return state::shared(); }

  testsupport::TempFolder temp;
  plat::Engine engine;
};

}  // namespace racetest
