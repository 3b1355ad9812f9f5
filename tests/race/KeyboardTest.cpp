/*
 * Plays races on the test course through keys, a loss of focus and two fingers at once, then reads
 * the shared state, the aeroplane's position and the canvas objects to see the effect. The tests
 * set tutorialAviao before startRace(), so that no tutorial panel covers the controls. The
 * aeroplane starts in the lane at z = 250, where mov is -1; a mov of 1 belongs to the lane at z =
 * 0.
 */
#include "race/RaceFixture.hpp"

#include "platform/input/Key.hpp"
#include "platform/input/Input.hpp"

namespace racetest {
namespace {

// The desktop's and the gamepad's way through a race: keys for lanes and for pause.
class KeyboardTest : public RaceFixture {
 protected:
  // The key is down for one frame and up for the next, so a second press() of the same key counts
  // as a new one.
  void press(plat::Key key) {
    engine.input().keyDown(key);
    frames(1);
    engine.input().keyUp(key);
    frames(1);
  }
};

TEST_F(KeyboardTest, RightAndLeftAskForTheLanesAsSwipesWould) {
  s().AviaoMovimento.tutorialAviao = true;
  startRace();
  press(plat::Key::Right);
  EXPECT_EQ(s().AviaoMovimento.mov, 1.0f);
  // Forty frames of 1/60 s last about 0.67 s, or 33 fixed steps of 0.02 s: room for the twenty
  // moves of a lane change and the snap that ends it.
  frames(40);
  EXPECT_NEAR(plane().transform().position().z, 0.0f, 0.01f);
  press(plat::Key::A);
  EXPECT_EQ(s().AviaoMovimento.mov, -1.0f);
  frames(40);
  EXPECT_EQ(plane().transform().position().z, 250.0f);
}

TEST_F(KeyboardTest, EscapePausesAndResumes) {
  s().AviaoMovimento.tutorialAviao = true;
  startRace();
  ASSERT_TRUE(object("Canvas/Pause").activeSelf());
  press(plat::Key::Escape);
  frames(2);
  EXPECT_TRUE(s().PauseScript.pausado);
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_TRUE(object("Canvas/PausePanel").activeSelf());
  EXPECT_FALSE(object("Canvas/Pause").activeSelf());
  // The time scale is 0 here, so this press also shows that keys are still read while the race
  // stands still.
  press(plat::Key::Escape);
  EXPECT_FALSE(s().PauseScript.pausado);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_FALSE(object("Canvas/PausePanel").activeSelf());
  EXPECT_TRUE(object("Canvas/Pause").activeSelf());
}

}  // namespace
}  // namespace racetest

namespace racetest {
namespace {

TEST_F(KeyboardTest, LosingTheFocusDuringARacePausesItAsThePauseButtonDoes) {
  s().AviaoMovimento.tutorialAviao = true;
  startRace();
  engine.setApplicationFocus(false);
  frames(3);
  EXPECT_TRUE(s().PauseScript.pausado);
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_TRUE(object("Canvas/PausePanel").activeSelf());
  // The focus returns only after the pause was seen, so the last check would catch a race that
  // resumes by itself.
  engine.setApplicationFocus(true);
  frames(3);
  EXPECT_TRUE(s().PauseScript.pausado) << "the race waits for the player to resume";
}

}  // namespace
}  // namespace racetest

namespace racetest {
namespace {

using TwoThumbsTest = RaceFixture;

// Phones are flown with two thumbs: one holds the pitch control while the other
// swipes. The swipe must be read from the finger that made it.
TEST_F(TwoThumbsTest, ASwipeWhileTheOtherThumbHoldsThePitchControlChangesLane) {
  s().AviaoMovimento.tutorialAviao = true;
  startRace();
  const glm::vec2 pitch = centreOf("Canvas/Eixo");
  // Finger 5 stays down through both swipes, which swipe() makes with finger 2.
  engine.input().pointerDown(5, pitch);
  frames(2);
  swipe({700, 300}, {1000, 320});
  EXPECT_EQ(s().AviaoMovimento.mov, 1.0f);
  frames(40);
  EXPECT_NEAR(plane().transform().position().z, 0.0f, 0.01f);
  swipe({1000, 300}, {700, 320});
  EXPECT_EQ(s().AviaoMovimento.mov, -1.0f);
  engine.input().pointerUp(5, pitch);
  frames(40);
  EXPECT_EQ(plane().transform().position().z, 250.0f);
}

}  // namespace
}  // namespace racetest
