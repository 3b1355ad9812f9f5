// The flight controller: lane changes asked for by swipes on the steering control,
// the engine's pitch by attitude, and the race clock's rollovers.
#include <cmath>
#include <cstring>
#include <ostream>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/RigidBody.hpp"
#include "race/RaceFixture.hpp"
#include "platform/input/Input.hpp"

namespace racetest {
namespace {

struct LaneCase {
  const char* name;
  bool verticalSwipes;  // Inicio.inverterS
  glm::vec2 from, to;   // screen pixels, y up, on the steering area
  float fromLane, toLane;
};

std::ostream& operator<<(std::ostream& os, const LaneCase& c) { return os << c.name; }

const LaneCase kLaneChanges[] = {
    {"HorizontalRight", false, {500, 300}, {700, 350}, 250.0f, 0.0f},
    {"HorizontalLeft", false, {700, 300}, {500, 350}, 0.0f, 250.0f},
    {"VerticalUp", true, {600, 250}, {650, 450}, 0.0f, 250.0f},
    {"VerticalDown", true, {600, 450}, {650, 250}, 250.0f, 0.0f},
};

class LaneChangeTest : public RaceFixture, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(LaneChangeTest, ASwipeMovesToTheOtherLaneInTwentyStepsAndEndsOnIt) {
  const LaneCase& c = GetParam();
  s().Inicio.inverterS = c.verticalSwipes;
  s().AviaoMovimento.tutorialAviao = true;  // no tutorial panel over the steering area
  for (const char* gate : {"Porta1", "Porta2", "Loop1", "Oito1"}) hide(gate);
  startRace();
  moveTo(40.0f, c.fromLane);
  std::vector<float> between;
  engine.input().pointerDown(3, c.from);
  engine.frame(kStep);
  engine.input().pointerMove(3, c.to);
  engine.frame(kStep);
  engine.input().pointerUp(3, c.to);
  // Until the frame that snaps it onto the lane (later steps of the forward motion may
  // move it by a rounding error of the heading).
  for (int i = 0; i < 40; ++i) {
    engine.frame(kStep);
    const float z = plane().transform().position().z;
    if (z == c.toLane) break;
    if (z != c.fromLane) between.push_back(z);
  }
  EXPECT_EQ(s().AviaoMovimento.mov, c.toLane == 0.0f ? 1.0f : -1.0f);
  EXPECT_EQ(plane().transform().position().z, c.toLane) << "exactly on the lane";
  EXPECT_FALSE(aviao().rodando);
  ASSERT_EQ(between.size(), 20u);
  // Each step covers 15 % of what remains; the last leaves less than 10 to snap.
  EXPECT_NEAR(between.front(), c.fromLane + (c.toLane - c.fromLane) * 0.15f, 1e-3f);
  EXPECT_LT(std::abs(between.back() - c.toLane), 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Swipes, LaneChangeTest, ::testing::ValuesIn(kLaneChanges),
                         [](const auto& info) { return std::string(info.param.name); });

using SwipeTest = RaceFixture;

TEST_F(SwipeTest, ASwipeTowardsTheLaneAlreadyFlownOrAlongTheOtherAxisChangesNothing) {
  s().AviaoMovimento.tutorialAviao = true;
  for (const char* gate : {"Porta1", "Porta2", "Loop1", "Oito1"}) hide(gate);
  startRace();
  swipe({700, 300}, {500, 350});  // left, towards the lane at z = 250 it is in
  EXPECT_EQ(s().AviaoMovimento.mov, -1.0f);
  swipe({500, 300}, {550, 500});  // mostly vertical: horizontal mode ignores it
  swipe({500, 300}, {600, 400});  // exactly diagonal: neither
  steps(30);
  EXPECT_EQ(s().AviaoMovimento.mov, -1.0f);
  EXPECT_EQ(plane().transform().position().z, 250.0f);
}

struct AttitudeCase {
  const char* name;
  float degrees;
  float direction;
  float enginePitch;
};

std::ostream& operator<<(std::ostream& os, const AttitudeCase& c) { return os << c.name; }

const AttitudeCase kAttitudes[] = {
    {"Level", 0.0f, 1.0f, 1.0f},        {"NoseDown45", 45.0f, 1.0f, 0.9f}, {"NoseDown90", 90.0f, 1.0f, 0.8f},
    {"NoseUp45", 45.0f, -1.0f, 1.1f},   {"NoseUp90", 90.0f, -1.0f, 1.2f},
};

class EnginePitchTest : public RaceFixture, public ::testing::WithParamInterface<AttitudeCase> {};

TEST_P(EnginePitchTest, TheEngineSoundsTheAttitude) {
  const AttitudeCase& c = GetParam();
  for (const char* gate : {"Porta1", "Porta2", "Loop1", "Oito1"}) hide(gate);
  startRace();
  moveTo(500.0f, 250.0f);
  pitch(c.degrees, c.direction);
  engine.frame(kStep);
  EXPECT_NEAR(plane().getComponent<plat::AudioSource>()->currentPitch(), c.enginePitch, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Attitudes, EnginePitchTest, ::testing::ValuesIn(kAttitudes),
                         [](const auto& info) { return std::string(info.param.name); });

// The attitude is read again only when the rotation changed, so each way it changes
// must show in that frame's angle and flight direction: held level, pitched through the
// axis (fixed steps only), frames without a fixed step, and a turn set from outside.
TEST_F(EnginePitchTest, TheAttitudeReadEachFrameFollowsTheRotationHoweverItChanges) {
  for (const char* gate : {"Porta1", "Porta2", "Loop1", "Oito1"}) hide(gate);
  startRace();
  moveTo(500.0f, 250.0f);
  auto* body = plane().getComponent<plat::RigidBody>();
  const auto follows = [&](const char* what) {
    const plat::Transform& t = plane().transform();
    EXPECT_EQ(s().AviaoMovimento.angleX, t.eulerAngleX()) << what;
    const glm::vec3 v = body->velocity();
    const glm::vec3 expected = t.forward() * s().AviaoMovimento.velocidade;
    EXPECT_NEAR(v.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(v.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(v.z, expected.z, 1e-3f) << what;
  };
  steps(3);
  follows("level");
  pitch(20.0f, 1.0f);
  follows("nose lowered by the axis");
  engine.frame(0.004);
  follows("a frame without a fixed step");
  plane().transform().setEulerAngles({330.0f, 90.0f, 0.0f});
  engine.frame(0.004);
  follows("turned from outside between frames");
  pitch(10.0f, -1.0f);
  follows("nose raised by the axis");
}

// The pitch turn made for an angle is kept and made again while the angle stays, so
// every way the angle changes must turn the aeroplane by that step's angle, to the bit:
// the axis held, moved, let go (+0), the controls inverted (-0 from a released axis),
// and the turn rate changed with the axis held.
TEST_F(EnginePitchTest, EachFixedStepTurnsByThatStepsPitchAngle) {
  for (const char* gate : {"Porta1", "Porta2", "Loop1", "Oito1"}) hide(gate);
  startRace();
  moveTo(500.0f, 250.0f);
  struct Step {
    const char* what;
    float axis;
    bool inverted;
    float rate;
  };
  const Step kSteps[] = {
      {"held", 0.5f, false, 1.7f},      {"held again", 0.5f, false, 1.7f}, {"moved", -0.25f, false, 1.7f},
      {"back", 0.5f, false, 1.7f},      {"let go", 0.0f, false, 1.7f},     {"let go, inverted", 0.0f, true, 1.7f},
      {"held, inverted", 0.5f, true, 1.7f}, {"faster turns", 0.5f, true, 2.5f}, {"faster, again", 0.5f, true, 2.5f},
  };
  race::AviaoMovimento& a = aviao();
  for (const Step& step : kSteps) {
    engine.input().setAxis("Vertical", step.axis);
    s().Inicio.inverterC = step.inverted;
    a.velInclinacao = step.rate;
    const glm::quat before = plane().transform().localRotation();
    engine.frame(kStep);
    const glm::quat expected = glm::normalize(before * plat::eulerToQuat({a.posz * step.rate, 0.0f, 0.0f}));
    const glm::quat after = plane().transform().localRotation();
    EXPECT_EQ(std::memcmp(&after, &expected, sizeof after), 0) << step.what;
  }
  EXPECT_TRUE(std::signbit(a.posz)) << "the inverted released axis asks for -0";
}

struct ClockCase {
  const char* name;
  int min, sec;
  float mil;
  int nextMin, nextSec;
  float nextMil;  // after one 20 ms frame
};

std::ostream& operator<<(std::ostream& os, const ClockCase& c) { return os << c.name; }

const ClockCase kTicks[] = {
    {"Runs", 2, 10, 500.0f, 2, 10, 520.0f},
    {"HoldsAt998", 0, 0, 998.0f, 0, 0, 1018.0f},
    {"RollsOverAbove998", 0, 0, 998.5f, 0, 1, 20.0f},
    {"FiftyNineToOneMinute", 0, 59, 999.0f, 1, 0, 20.0f},
};

class ClockTest : public RaceFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, OneTick) {
  const ClockCase& c = GetParam();
  startRace();
  auto& a = s().AviaoMovimento;
  a.min = c.min;
  a.sec = c.sec;
  a.mil = c.mil;
  engine.frame(kStep);
  EXPECT_EQ(a.min, c.nextMin);
  EXPECT_EQ(a.sec, c.nextSec);
  EXPECT_NEAR(a.mil, c.nextMil, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Ticks, ClockTest, ::testing::ValuesIn(kTicks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace racetest
