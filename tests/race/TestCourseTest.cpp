/*
 * Flies the test course through its fixture and checks what whole engine frames leave in the
 * shared state and the scene objects. Crossing the start gate sets the plane's speed, the race
 * displays and the colliders; on a first race it also opens the tutorial, which holds everything
 * at time scale zero until it is closed. State is read live through s() and objects are found by
 * their scene path, so a renamed object breaks these tests.
 */
#include "race/RaceFixture.hpp"

#include <string>

#include "platform/audio/AudioSource.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/BoxCollider.hpp"

namespace racetest {
namespace {

using TestCourseTest = RaceFixture;

TEST_F(TestCourseTest, TheStartGateStartsTheRaceProper) {
  EXPECT_FALSE(s().CameraScript.animCamera);
  leaveStartGate();
  EXPECT_FLOAT_EQ(s().AviaoMovimento.velocidade, 160.0f);
  EXPECT_TRUE(object("Canvas/Tempo").activeSelf());
  EXPECT_TRUE(object("Canvas/TempoPen").activeSelf());
  EXPECT_TRUE(object("Canvas/Tutorial").activeSelf()) << "the first race ever shows the tutorial";
  EXPECT_FALSE(object("Canvas/Pause").activeSelf());
  EXPECT_TRUE(s().AviaoMovimento.tutorialAviao);
  // The two colliders change over at the gate: the course limits come into force as the start
  // gate's own trigger goes out.
  EXPECT_TRUE(object("LimitesFora/Curso").getComponent<plat::BoxCollider>()->enabled());
  EXPECT_FALSE(object("Pylon Incio").getComponent<plat::BoxCollider>()->enabled());
}

// The first race waits while its tutorial is read: no clock, no flight, the engine
// quiet, no pause panel; a tap anywhere on the panel, or Enter, closes it, shows the
// pause button, and the race goes on.
class TutorialTest : public RaceFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  void close() {
    if (GetParam() == "Enter") {
      engine.input().keyDown(plat::Key::Enter);
      // One frame must run with the key down for the press to be seen, and one after its release,
      // so that the key is up again for the checks.
      engine.frame(kFrame);
      engine.input().keyUp(plat::Key::Enter);
      engine.frame(kFrame);
    } else {
      tap(GetParam());
    }
  }
};

TEST_P(TutorialTest, TheFirstRaceWaitsUntilItsTutorialIsClosed) {
  s().CameraScript.comecarSom = true;  // the intro is over (the test course has no race camera)
  leaveStartGate();
  auto* motor = plane().getComponent<plat::AudioSource>();
  ASSERT_TRUE(object("Canvas/Tutorial").activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  const auto& a = s().AviaoMovimento;
  // Both are copies, while a is a reference: a.mil below is the live clock, compared with the
  // value kept here.
  const float mil = a.mil;
  const glm::vec3 at = plane().transform().position();
  frames(30);
  EXPECT_EQ(a.mil, mil) << "the clock waits";
  EXPECT_EQ(plane().transform().position(), at);
  EXPECT_EQ(motor->currentVolume(), 0.0f);
  EXPECT_FALSE(object("Canvas/PausePanel").activeSelf());

  close();
  EXPECT_FALSE(object("Canvas/Tutorial").activeSelf());
  EXPECT_TRUE(object("Canvas/Pause").activeSelf());
  EXPECT_FALSE(object("Canvas/PausePanel").activeSelf()) << "one press, one action";
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  frames(10);
  EXPECT_GT(a.mil, mil);
  EXPECT_GT(plane().transform().position().x, at.x);
  EXPECT_GT(motor->currentVolume(), 0.0f) << "the engine fades back in";
}

INSTANTIATE_TEST_SUITE_P(Closing, TutorialTest,
                         ::testing::Values("Canvas/Tutorial/Texto", "Canvas/Tutorial/OK", "Enter"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // Test names may not hold the slashes of the object paths, so they are
                           // chosen by index, in the order of the values above.
                           return std::string(info.index == 0 ? "TapOnThePanel" : info.index == 1 ? "TapOnItsButton" : "Enter");
                         });

TEST_F(TestCourseTest, ACleanPassOfAPlainGateClosesItAndCostsNothing) {
  startRace();
  flyPast(320.0f);
  EXPECT_EQ(s().AviaoMovimento.ponto, 0);
  for (const char* v : {"Porta1/Pilao/Certo", "Porta1/Pilao/Errado", "Porta1/Pilao/Lane"})
    EXPECT_FALSE(object(v).activeSelf()) << v;
}

}  // namespace
}  // namespace racetest
