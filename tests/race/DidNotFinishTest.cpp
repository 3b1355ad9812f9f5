// The three ways to "Did Not Finished": the water (with the push at a shallow fast
// impact, without it in a steep dive) and the course limits (5 s outside, back within
// 3 s, a second departure while a countdown waits).
#include <ostream>

#include "platform/audio/AudioSource.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "race/RaceFixture.hpp"

namespace racetest {
namespace {

constexpr double kCoarse = 0.05;  // seconds a frame while waiting on the countdown

class DidNotFinish : public RaceFixture {
 public:
  void expectDidNotFinish() {
    EXPECT_TRUE(s().AviaoMovimento.gameOver);
    EXPECT_TRUE(s().AviaoMovimento.desq);
    EXPECT_FALSE(s().CameraScript.animCamera);
    const glm::vec4 red{1.0f, 0.5f, 0.45f, 1.0f};
    for (const char* line : {"Canvas/CalculoTempo/TempoPenalty", "Canvas/CalculoTempo/TempoFinal", "Canvas/TempoPen"}) {
      EXPECT_EQ(text(line).text, "Did Not Finished") << line;
      EXPECT_EQ(text(line).colour, red) << line;
    }
    // The buttons come with their panel, a second later, and the race's own
    // controls and clock go; a run that is over cannot be paused.
    EXPECT_FALSE(object("Canvas/Pause").activeSelf());
    EXPECT_FALSE(object("Canvas/Continuar").activeSelf());
    ASSERT_TRUE(framesUntil([this] { return object("Canvas/CalculoTempo").activeSelf(); }, 120));
    EXPECT_TRUE(object("Canvas/Continuar").activeSelf());
    EXPECT_TRUE(object("Canvas/Reiniciar").activeSelf());
    for (const char* hud : {"Canvas/Tempo", "Canvas/TempoPen", "Canvas/Eixo", "Canvas/Volante"})
      EXPECT_FALSE(object(hud).activeSelf()) << hud;
  }
  double now() const { return engine.time().timeAsDouble(); }
  void until(double time) {
    while (now() < time && !s().AviaoMovimento.gameOver) engine.frame(kCoarse);
  }
  // Teleports across the course's side limit, or back onto the lane.
  void leaveCourse() { moveTo(40.0f, 600.0f); }
  void backOnCourse() { moveTo(40.0f, 250.0f); }
  bool countdownShown() { return object("Canvas/TelaContagem").activeSelf(); }
};

struct DiveCase {
  const char* name;
  float altitude;
  float dive;  // degrees nose down
  bool pushed;
};

std::ostream& operator<<(std::ostream& os, const DiveCase& c) { return os << c.name; }

const DiveCase kDives[] = {
    {"ShallowAndFast", 40.0f, 20.0f, true},
    {"Steep", 300.0f, 80.0f, false},
};

class WaterTest : public DidNotFinish, public ::testing::WithParamInterface<DiveCase> {};

TEST_P(WaterTest, TouchingTheWaterEndsTheRun) {
  const DiveCase& c = GetParam();
  startRace();
  s().AviaoMovimento.ponto = 2;
  moveTo(c.altitude, 250.0f);
  pitch(c.dive, 1.0f);
  ASSERT_TRUE(framesUntil([this] { return s().AviaoMovimento.gameOver; }, 600));
  expectDidNotFinish();
  EXPECT_TRUE(aviao().bateu);
  EXPECT_FALSE(plane().getComponent<plat::CapsuleCollider>()->enabled());
  auto* motor = plane().getComponent<plat::AudioSource>();
  EXPECT_EQ(motor->clip, aviao().splash);
  EXPECT_FALSE(motor->loop);

  const glm::vec3 forward = plane().transform().forward();
  steps(3);
  const glm::vec3 v = plane().getComponent<plat::RigidBody>()->velocity();
  if (c.pushed) {
    EXPECT_NEAR(v.x, forward.x * 80.0f, 0.5f);
    EXPECT_LT(v.y, -10.0f - 40.0f) << "the push acts over a step";
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
  } else {
    EXPECT_NEAR(v.x, forward.x * 160.0f, 1.0f) << "the dive only stops the forward motion";
    EXPECT_LT(v.y, -150.0f);
  }
  frames(90);  // past the result texts' second: no penalty count for a run that did not finish
  EXPECT_TRUE(object("Canvas/CalculoTempo").activeSelf());
  EXPECT_EQ(text("Canvas/CalculoTempo/TempoPenalty").text, "Did Not Finished");
  EXPECT_EQ(s().AviaoMovimento.ponto, 2);
}

INSTANTIATE_TEST_SUITE_P(Dives, WaterTest, ::testing::ValuesIn(kDives),
                         [](const auto& info) { return std::string(info.param.name); });

using CourseLimitTest = DidNotFinish;

TEST_F(CourseLimitTest, FiveSecondsOutsideDisqualify) {
  startRace();
  leaveCourse();
  engine.frame(kStep);
  const double left = now();
  EXPECT_TRUE(countdownShown());
  EXPECT_EQ(text("Canvas/TelaContagem/Contagem").text, "5");
  for (int digit = 4; digit >= 1; --digit) {
    until(left + 5.5 - digit);
    EXPECT_EQ(text("Canvas/TelaContagem/Contagem").text, std::to_string(digit));
  }
  EXPECT_FALSE(s().AviaoMovimento.gameOver);
  until(left + 6.0);
  EXPECT_NEAR(now() - left, 5.0, kCoarse + 1e-6);
  expectDidNotFinish();
  EXPECT_FALSE(countdownShown());
}

TEST_F(CourseLimitTest, BackWithinThreeSecondsResetsTheCountdown) {
  startRace();
  leaveCourse();
  engine.frame(kStep);
  const double left = now();
  until(left + 2.5);
  backOnCourse();
  engine.frame(kStep);
  EXPECT_FALSE(aviao().saiuLimite);
  EXPECT_EQ(aviao().c, 5);
  EXPECT_TRUE(object("LimitesFora").activeSelf());
  EXPECT_FALSE(object("LimitesDentro").activeSelf());
  EXPECT_TRUE(countdownShown()) << "until the countdown's next step";
  until(left + 3.0 + kCoarse);
  EXPECT_FALSE(countdownShown());
  until(left + 9.0);
  EXPECT_FALSE(s().AviaoMovimento.gameOver);

  leaveCourse();  // counts from 5 again
  engine.frame(kStep);
  const double leftAgain = now();
  EXPECT_EQ(text("Canvas/TelaContagem/Contagem").text, "5");
  until(leftAgain + 4.9);
  EXPECT_FALSE(s().AviaoMovimento.gameOver);
  until(leftAgain + 6.0);
  EXPECT_NEAR(now() - leftAgain, 5.0, kCoarse + 1e-6);
  expectDidNotFinish();
}

// Both countdowns count c down, each at its own second: 4 at 1.0, 3 at 1.7, 2 at 2.0,
// 1 at 2.7 and 0 at 3.0 after the first departure.
TEST_F(CourseLimitTest, ASecondDepartureWhileACountdownWaitsDisqualifiesSooner) {
  startRace();
  leaveCourse();
  engine.frame(kStep);
  const double left = now();
  until(left + 0.5);
  backOnCourse();
  until(left + 0.7);
  leaveCourse();
  engine.frame(kStep);
  until(left + 4.0);
  EXPECT_NEAR(now() - left, 3.0, kCoarse + 1e-6);
  expectDidNotFinish();
}

}  // namespace
}  // namespace racetest
