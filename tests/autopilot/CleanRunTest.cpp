/*
 * Flies the clean profile through whole races and compares the recorded flight with what the
 * course itself asks for. The first suite covers eight tracks at the default frame step, with the
 * bonus and the end-of-run count; the second repeats the main checks at a low and a high frame
 * rate. In both, the course is taken from the pilot after the flight, and the expected gate
 * passages are derived from it.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "autopilot/RaceFlight.hpp"
#include "championship/Pistas.hpp"

namespace autopilottest {
namespace {

class CleanRunTest : public ::testing::TestWithParam<int> {};

// Every track flown clean: each gate on its correct volume, each manoeuvre completed
// with its bonus, no penalty, and a total time inside the track's Qualify window.
TEST_P(CleanRunTest, EveryGateCorrectEveryManoeuvreFlownAndATimeInsideTheQualifyWindow) {
  const int track = GetParam();
  RaceFlight race(track);
  autopilot::Autopilot pilot(autopilot::Profile::Clean);
  race.fly(pilot);
  ASSERT_TRUE(pilot.course().has_value());
  const autopilot::Course& course = *pilot.course();

  std::vector<std::string> passed;
  for (const auto& p : race.trace().gatePassages()) passed.push_back(p.path);
  // Compares whole lists, so a missing, extra or out-of-order passage fails as well as a wrong
  // volume.
  EXPECT_EQ(passed, cleanPassages(course, "Fase" + std::to_string(track)));
  EXPECT_TRUE(race.trace().penalties().empty());

  int bonus = 0;
  // A loop is worth 4 and an eight 8, plain gates nothing: two loops and one eight make 16, so
  // ponto must stand at -16 when the run ends.
  for (const auto& g : course.gates) bonus += g.kind == autopilot::GateKind::Loop ? 4 : g.kind == autopilot::GateKind::Eight ? 8 : 0;
  ASSERT_TRUE(race.ended()) << "the run never ended";
  EXPECT_FALSE(race.s().AviaoMovimento.desq);
  EXPECT_EQ(race.pontoAtTheEnd(), -bonus);
  // The bonus is read from the value kept at the end of the run, because ponto itself must be back
  // at zero by now.
  EXPECT_EQ(race.s().AviaoMovimento.ponto, 0) << "the end-of-run count has not finished";
  ASSERT_TRUE(pilot.continued());

  const auto window = championship::JanelaDaPista(track);
  ASSERT_TRUE(window.has_value());
  const int total = race.s().AviaoMovimento.tempoTotal;
  std::printf("track %d: clean run %d ms, bonus %d s\n", track, total, bonus);
  // The window is half open: a time equal to tempoMin passes, one equal to limiteSuperior does
  // not.
  EXPECT_GE(total, window->tempoMin);
  EXPECT_LT(total, window->limiteSuperior);
}

// Range leaves out its end, so this makes tracks 1 to 8.
INSTANTIATE_TEST_SUITE_P(EightTracks, CleanRunTest, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& info) { return "Track" + std::to_string(info.param); });

}  // namespace
}  // namespace autopilottest

namespace autopilottest {
namespace {

struct FrameRateCase {
  int track;
  double framesPerSecond;
};

class CleanRunAtFrameRateTest : public ::testing::TestWithParam<FrameRateCase> {};

// The manoeuvres are flown by holding circles, not by timing, so slow and fast
// screens fly the same clean run.
TEST_P(CleanRunAtFrameRateTest, FliesTheSameCleanRun) {
  const FrameRateCase c = GetParam();
  // The race takes the length of a frame in seconds, hence the reciprocal: 30 frames a second
  // gives steps of about 0.033.
  RaceFlight race(c.track, 1.0 / c.framesPerSecond);
  autopilot::Autopilot pilot(autopilot::Profile::Clean);
  // Scaled with the rate so that both cases get the same 100 seconds of flight: 3000 frames at 30
  // a second, 14400 at 144.
  race.fly(pilot, static_cast<int>(c.framesPerSecond * 100));
  ASSERT_TRUE(pilot.course().has_value());
  std::vector<std::string> passed;
  for (const auto& p : race.trace().gatePassages()) passed.push_back(p.path);
  EXPECT_EQ(passed, cleanPassages(*pilot.course(), "Fase" + std::to_string(c.track)));
  EXPECT_TRUE(race.trace().penalties().empty());
  EXPECT_TRUE(pilot.continued());
  const auto window = championship::JanelaDaPista(c.track);
  const int total = race.s().AviaoMovimento.tempoTotal;
  std::printf("track %d at %.0f frames a second: clean run %d ms\n", c.track, c.framesPerSecond, total);
  EXPECT_GE(total, window->tempoMin);
  EXPECT_LT(total, window->limiteSuperior);
}

INSTANTIATE_TEST_SUITE_P(SlowAndFastScreens, CleanRunAtFrameRateTest,
                         ::testing::Values(FrameRateCase{8, 30.0}, FrameRateCase{6, 144.0}),
                         [](const ::testing::TestParamInfo<FrameRateCase>& info) {
                           // Test names may hold only letters, digits and underscores, so the rate
                           // is cut to a whole number; the first case becomes
                           // Track8At30FramesASecond.
                           return "Track" + std::to_string(info.param.track) + "At" +
                                  std::to_string(static_cast<int>(info.param.framesPerSecond)) + "FramesASecond";
                         });

}  // namespace
}  // namespace autopilottest
