// The end of a run across the finish line: the result texts, the penalty seconds
// counted into the clock one by one, the buttons, levelling out and the stop.
#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <ostream>
#include <vector>

#include "platform/physics/RigidBody.hpp"
#include "race/RaceFixture.hpp"

namespace racetest {
namespace {

// Fine frames to time the count: every wait ends at the first frame past it, so each
// of the count's chained waits may run up to one frame long.
constexpr double kTick = 0.002;
constexpr double kLate = 0.02;

struct FinishCase {
  const char* name;
  int min, sec;
  float mil;
  int ponto;
  const char* penaltyLine;
  std::vector<std::string> totals;  // every text the total line shows, in turn
  int endMin, endSec;
};

std::ostream& operator<<(std::ostream& os, const FinishCase& c) { return os << c.name; }

std::string total(const char* clock) { return fmt::format("Your total time is: {} ms", clock); }
std::string counted(const char* clock) { return fmt::format("Your total time is : {} ms", clock); }

const FinishCase kFinishes[] = {
    {"Penalty", 0, 27, 345.6f, 3, "Time penalty: 3 s",
     {total("00:27.345"), counted("00:28.345"), counted("00:29.345"), counted("00:30.345")}, 0, 30},
    {"Bonus", 0, 27, 345.6f, -4, "Time Bonus: 4 s",
     {total("00:27.345"), counted("00:26.345"), counted("00:25.345"), counted("00:24.345"), counted("00:23.345")}, 0,
     23},
    {"None", 0, 27, 345.6f, 0, "No time penalty", {total("00:27.345"), counted("00:27.345")}, 0, 27},
    {"PenaltyPastAMinute", 0, 58, 500.0f, 3, "Time penalty: 3 s",
     {total("00:58.500"), counted("00:59.500"), counted("01:00.500"), counted("01:01.500")}, 1, 1},
    {"BonusBackPastAMinute", 1, 1, 500.0f, -3, "Time Bonus: 3 s",
     {total("01:01.500"), counted("01:00.500"), counted("00:59.500"), counted("00:58.500")}, 0, 58},
};

class FinishFlight : public RaceFixture {
 public:
  // Flies an empty course to the finish; returns the game time of the end.
  double finish() {
    for (const char* gate : {"Porta1", "Porta2", "Loop1", "Oito1"}) hide(gate);
    startRace();
    EXPECT_TRUE(framesUntil([this] { return s().AviaoMovimento.gameOver; }, 3000));
    return engine.time().timeAsDouble();
  }
};

class FinishTest : public FinishFlight, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTest, TheCountMovesThePenaltyIntoTheClock) {
  const FinishCase& c = GetParam();
  const double end = finish();
  const auto& a = s().AviaoMovimento;
  const std::string raceTime = fmt::format("{:02}:{:02}.{:03}", a.min, a.sec, static_cast<int>(a.mil));
  EXPECT_EQ(text("Canvas/Tempo/Score").text, "Time : " + raceTime + " ms");
  EXPECT_EQ(text("Canvas/CalculoTempo/GameOver1").text, "Your time was: " + raceTime + " ms");
  EXPECT_FALSE(object("Canvas/CalculoTempo").activeSelf());
  EXPECT_FALSE(s().CameraScript.animCamera);

  // From here the clock and the account are the case's.
  s().AviaoMovimento.min = c.min;
  s().AviaoMovimento.sec = c.sec;
  s().AviaoMovimento.mil = c.mil;
  s().AviaoMovimento.ponto = c.ponto;

  plat::Text& penalty = text("Canvas/CalculoTempo/TempoPenalty");
  const glm::vec4 startingColour = penalty.colour;
  plat::Text& totalLine = text("Canvas/CalculoTempo/TempoFinal");
  std::vector<std::string> totals;
  std::vector<double> clockMoves;
  double buttonsAt = 0.0;
  int lastSec = c.sec;
  while (buttonsAt == 0.0 && engine.time().timeAsDouble() < end + 5.0) {
    engine.frame(kTick);
    const double t = engine.time().timeAsDouble() - end;
    if (t < 0.995) {
      EXPECT_FALSE(object("Canvas/CalculoTempo").activeSelf()) << t;
    }
    if (totals.empty() || totals.back() != totalLine.text) totals.push_back(totalLine.text);
    if (s().AviaoMovimento.sec != lastSec) {
      clockMoves.push_back(t);
      lastSec = s().AviaoMovimento.sec;
    }
    if (object("Canvas/Continuar").activeSelf()) {
      buttonsAt = t;
      EXPECT_TRUE(object("Canvas/Reiniciar").activeSelf());
    }
  }
  totals.erase(totals.begin());  // the panel's empty starting text
  EXPECT_TRUE(object("Canvas/CalculoTempo").activeSelf());
  EXPECT_EQ(penalty.text, c.penaltyLine);
  const glm::vec4 expectedColour = c.ponto == 0  ? glm::vec4(1.0f, 1.0f, 1.0f, 1.0f)   // white
                                   : c.ponto > 0 ? startingColour                     // left as it was
                                                 : glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);  // green
  EXPECT_EQ(penalty.colour, expectedColour);
  EXPECT_EQ(totals, c.totals);

  // The clock moves 0.3 s into the count, which starts 1 s after the end, then every
  // 0.2 s; the buttons come 0.2 s after the last second.
  const auto seconds = static_cast<std::size_t>(c.ponto < 0 ? -c.ponto : c.ponto);
  ASSERT_EQ(clockMoves.size(), seconds);
  for (std::size_t k = 0; k < seconds; ++k) EXPECT_NEAR(clockMoves[k], 1.3 + 0.2 * static_cast<double>(k) + kLate / 2, kLate / 2) << k;
  EXPECT_NEAR(buttonsAt, 1.3 + 0.2 * static_cast<double>(seconds) + kLate / 2, kLate / 2);
  EXPECT_EQ(s().AviaoMovimento.ponto, 0);
  EXPECT_EQ(s().AviaoMovimento.min, c.endMin);
  EXPECT_EQ(s().AviaoMovimento.sec, c.endSec);
  EXPECT_FLOAT_EQ(s().AviaoMovimento.mil, c.mil);
}

INSTANTIATE_TEST_SUITE_P(Ends, FinishTest, ::testing::ValuesIn(kFinishes),
                         [](const auto& info) { return std::string(info.param.name); });

struct LevellingCase {
  const char* name;
  float pitchBy;  // before the finish
  float direction;
  std::vector<float> angles;  // every 0.1 s from the end, before the snap to level
};

std::ostream& operator<<(std::ostream& os, const LevellingCase& c) { return os << c.name; }

const LevellingCase kLevelling[] = {
    {"NoseDown30", 30.0f, 1.0f, {27, 24, 21, 18, 15, 12, 9, 6, 3}},
    {"NoseUp20", 20.0f, -1.0f, {343, 346, 349, 352, 355, 358, 1}},
};

class LevellingTest : public RaceFixture, public ::testing::WithParamInterface<LevellingCase> {};

TEST_P(LevellingTest, ThreeDegreesATenthThenLevel) {
  const LevellingCase& c = GetParam();
  for (const char* gate : {"Porta1", "Porta2", "Loop1", "Oito1"}) hide(gate);
  startRace();
  moveTo(500.0f, 250.0f);
  flyPast(1600.0f);
  pitch(c.pitchBy, c.direction);
  ASSERT_TRUE(framesUntil([this] { return s().AviaoMovimento.gameOver; }, 600));
  const double end = engine.time().timeAsDouble();
  for (std::size_t k = 0; k < c.angles.size(); ++k) {
    while (engine.time().timeAsDouble() < end + 0.1 * static_cast<double>(k) + 0.05) engine.frame(kTick);
    EXPECT_NEAR(plane().transform().eulerAngles().x, c.angles[k], 0.01) << k;
  }
  while (engine.time().timeAsDouble() < end + 0.1 * static_cast<double>(c.angles.size()) + 0.05) engine.frame(kTick);
  const glm::vec3 level = plane().transform().eulerAngles();
  EXPECT_NEAR(level.x, 0.0f, 1e-3f);
  EXPECT_NEAR(level.y, 90.0f, 1e-3f);
  EXPECT_NEAR(level.z, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Ends, LevellingTest, ::testing::ValuesIn(kLevelling),
                         [](const auto& info) { return std::string(info.param.name); });

using StopTest = FinishFlight;

TEST_F(StopTest, TheVelocityIsZeroedTenSecondsAfterTheEndThenFlownAgain) {
  const double end = finish();
  auto* rb = plane().getComponent<plat::RigidBody>();
  double stoppedAt = 0.0;
  while (stoppedAt == 0.0 && engine.time().timeAsDouble() < end + 11.0) {
    engine.frame(kStep);
    if (glm::length(rb->velocity()) < 1e-3f) stoppedAt = engine.time().timeAsDouble() - end;
  }
  EXPECT_NEAR(stoppedAt, 10.0, 0.021);
  engine.frame(kStep);
  EXPECT_NEAR(glm::length(rb->velocity()), 160.0f, 1.0f) << "the forward motion sets it again";
}

}  // namespace
}  // namespace racetest
