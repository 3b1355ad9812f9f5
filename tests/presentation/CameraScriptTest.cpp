/*
 * Runs races through RaceFlight one frame at a time and checks what the camera script leaves
 * behind: the title text, the active scenery, the speeds during the intro and the camera's
 * position afterwards. The intro tests share a fixture that moves the race to a chosen moment,
 * either a time on the engine's clock or the point where comecarSom turns true. Taps are then made
 * before, inside or after the window that accepts them.
 */
#include <gtest/gtest.h>

#include <string>

#include "autopilot/RaceFlight.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Text.hpp"

namespace autopilottest {
namespace {

struct TitleCase {
  Round round;
  const char* title;
};

class CameraTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(CameraTitleTest, NamesTheTrackAndTheRound) {
  RaceFlight race(3, 1.0 / 60.0, GetParam().round);
  race.frames(1);
  EXPECT_EQ(race.object("Titulo/TextoRodada").getComponent<plat::Text>()->text, GetParam().title);
}

// No flag gives the qualifying title and exactly one flag names its round. Two or more flags match
// no round, so the title ends after the dash.
INSTANTIATE_TEST_SUITE_P(
    EveryRoundFlagCombination, CameraTitleTest,
    ::testing::Values(TitleCase{{false, false, false}, "Track 3 - Qualify"},
                      TitleCase{{true, false, false}, "Track 3 - Round of 14"},
                      TitleCase{{false, true, false}, "Track 3 - Round of 8"},
                      TitleCase{{false, false, true}, "Track 3 - Final 4"},
                      TitleCase{{true, true, false}, "Track 3 - "}, TitleCase{{true, false, true}, "Track 3 - "},
                      TitleCase{{false, true, true}, "Track 3 - "}, TitleCase{{true, true, true}, "Track 3 - "}));

class CameraSceneryTest : public ::testing::TestWithParam<int> {};

TEST_P(CameraSceneryTest, ShowsOnlyTheTracksSet) {
  const int fase = GetParam();
  RaceFlight race(fase);
  race.frames(1);
  // For 0 and 9 no set equals fase, so all eight must be inactive.
  for (int set = 1; set <= 8; ++set)
    EXPECT_EQ(race.object("Fase" + std::to_string(set)).activeSelf(), set == fase) << "Fase" << set;
}

INSTANTIATE_TEST_SUITE_P(TracksAndOutOfRange, CameraSceneryTest, ::testing::Values(0, 1, 5, 8, 9));

// The intro: speed 200 from the start, taps taken from 0.6 s until the camera clip
// reaches 90 %, then speed 160 and the engine sound.
class CameraIntroTest : public ::testing::Test {
 protected:
  // The race member is built before this body runs, so each test begins one frame into the intro.
  CameraIntroTest() { race.frames(1); }

  // Both lookups are dereferenced unchecked: the object must carry an Animation that has a state
  // of this name.
  plat::AnimationState& clip(const std::string& object, const char* name) {
    return *race.object(object).getComponent<plat::Animation>()->state(name);
  }
  plat::AnimationState& cameraClip() { return clip("Main Camera", "CameraAnim"); }
  plat::AnimationState& titleClip() { return clip("Titulo/TextoRodada", "TextoRodadaAnim"); }
  float speed() const { return race.s().AviaoMovimento.velocidade; }
  // Moves in whole frames, so it stops on the first frame at or past the given time, and does
  // nothing if that time has already gone by.
  void until(double seconds) {
    while (race.engine().time().timeAsDouble() < seconds) race.frames(1);
  }
  // The limit of 600 frames makes an intro that never ends fail at the assertion instead of
  // hanging the test.
  void untilTheIntroEnds() {
    for (int i = 0; i < 600 && !race.s().CameraScript.comecarSom; ++i) race.frames(1);
    ASSERT_TRUE(race.s().CameraScript.comecarSom);
  }

  RaceFlight race{1};
};

TEST_F(CameraIntroTest, WithoutATapTheAeroplaneFliesAt200ThenAt160FromNinetyPercent) {
  EXPECT_FLOAT_EQ(speed(), 200.0f);
  until(1.0);
  EXPECT_FLOAT_EQ(speed(), 200.0f);
  EXPECT_TRUE(cameraClip().isPlaying());
  untilTheIntroEnds();
  EXPECT_GE(cameraClip().normalizedTime(), 0.9f);
  EXPECT_FLOAT_EQ(speed(), 160.0f);
  EXPECT_FLOAT_EQ(cameraClip().speed(), 1.0f);
}

// The tap changes three things at once: the aeroplane's speed and the speeds of both clips, so
// title and camera stay in step. The gain in flying speed is temporary, as the end of the intro
// sets 160 just as it does without a tap.
TEST_F(CameraIntroTest, ATapInTheWindowSpeedsTheIntroUpThreefoldAndTheAeroplaneTo560) {
  until(1.0);
  race.tap();
  EXPECT_FLOAT_EQ(speed(), 560.0f);
  EXPECT_FLOAT_EQ(cameraClip().speed(), 3.0f);
  EXPECT_FLOAT_EQ(titleClip().speed(), 3.0f);
  untilTheIntroEnds();
  EXPECT_FLOAT_EQ(speed(), 160.0f);
}

TEST_F(CameraIntroTest, ATapBeforeSixTenthsOfASecondChangesNothing) {
  until(0.3);
  race.tap();
  EXPECT_FLOAT_EQ(speed(), 200.0f);
  EXPECT_FLOAT_EQ(cameraClip().speed(), 1.0f);
  EXPECT_FLOAT_EQ(titleClip().speed(), 1.0f);
}

TEST_F(CameraIntroTest, ATapAfterNinetyPercentChangesNothing) {
  untilTheIntroEnds();
  race.tap();
  EXPECT_FLOAT_EQ(speed(), 160.0f);
  EXPECT_FLOAT_EQ(cameraClip().speed(), 1.0f);
}

TEST(CameraFollowTest, FollowsTheAeroplaneInXAndYAtDepthMinus286InEitherLane) {
  RaceFlight race(1);
  autopilot::Autopilot pilot;
  plat::GameObject& camera = race.object("Main Camera");
  plat::GameObject& plane = race.object("Aviao");
  bool followed = false;
  bool otherLane = false;
  // Ends when the aeroplane reaches x = 1600 or after 1200 frames, whichever comes first. The
  // autopilot acts before each frame, so its input counts in that same frame.
  for (int i = 0; i < 60 * 20 && plane.transform().position().x < 1600.0f; ++i) {
    pilot.beforeFrame(race.engine());
    race.frames(1);
    // Until animCamera is set the camera is not yet following, so those frames are skipped.
    if (!race.s().CameraScript.animCamera) continue;
    followed = true;
    const glm::vec3 c = camera.transform().position();
    const glm::vec3 p = plane.transform().position();
    ASSERT_FLOAT_EQ(c.x, p.x);
    ASSERT_FLOAT_EQ(c.y, p.y);
    ASSERT_FLOAT_EQ(c.z, -286.0f);
    otherLane = otherLane || p.z == 0.0f;
  }
  // Without this check a run in which the camera never followed would pass, having compared
  // nothing.
  EXPECT_TRUE(followed);
  EXPECT_TRUE(otherLane) << "the run never reached the lane at z = 0";
}

}  // namespace
}  // namespace autopilottest
