// Pausing silences the engine at once and freezes the game a moment later; resuming
// unfreezes it and the engine fades back in.
#include "platform/audio/AudioSource.hpp"
#include "race/RaceFixture.hpp"
#include "platform/input/Input.hpp"

namespace racetest {
namespace {

using PauseTest = RaceFixture;

TEST_F(PauseTest, PauseFreezesAfterAHundredthAndResumeFadesTheEngineBackIn) {
  EXPECT_FALSE(s().PauseScript.pausado);
  s().AviaoMovimento.tutorialAviao = true;
  startRace();
  s().CameraScript.comecarSom = true;  // the intro is over (the test course has no race camera)
  auto* motor = plane().getComponent<plat::AudioSource>();
  ASSERT_TRUE(framesUntil([&] { return motor->currentVolume() >= 1.0f; }, 300));

  const glm::vec2 pauseButton = centreOf("Canvas/Pause");
  engine.input().pointerDown(1, pauseButton);
  engine.frame(kFrame);
  engine.input().pointerUp(1, pauseButton);
  engine.frame(0.005);
  EXPECT_TRUE(s().PauseScript.pausado);
  EXPECT_EQ(motor->currentVolume(), 0.0f) << "silent at once";
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  engine.frame(0.006);  // 0.006 s since the press
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  engine.frame(0.005);  // 0.011 s
  EXPECT_EQ(engine.time().timeScale(), 0.0f) << "frozen once 0.01 s of game time has passed";

  const auto& a = s().AviaoMovimento;
  const float mil = a.mil;
  const glm::vec3 at = plane().transform().position();
  frames(30);
  EXPECT_EQ(a.mil, mil) << "the clock stands still";
  EXPECT_EQ(plane().transform().position(), at);
  EXPECT_EQ(motor->currentVolume(), 0.0f) << "no fade-in while paused";

  tap("Canvas/PausePanel/Retomar");
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_FALSE(s().PauseScript.pausado);
  EXPECT_FALSE(object("Canvas/PausePanel").activeSelf());
  // The resume frame raised it once already; nine more frames bring it to full.
  EXPECT_NEAR(motor->currentVolume(), 0.1f, 1e-5f);
  for (int i = 2; i <= 10; ++i) {
    engine.frame(kFrame);
    EXPECT_NEAR(motor->currentVolume(), 0.1f * static_cast<float>(i), 1e-5f) << i;
  }
  frames(5);
  EXPECT_NEAR(motor->currentVolume(), 1.0f, 1e-5f);
  EXPECT_NE(a.mil, mil);
}

}  // namespace
}  // namespace racetest
