#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "autopilot/Autopilot.hpp"
#include "game/FrameObserver.hpp"
#include "game/Game.hpp"
#include "game/HeadlessRun.hpp"
#include "platform/core/Engine.hpp"
#include "state/GameState.hpp"
#include "support/TempFolder.hpp"

namespace autopilottest {
namespace {

using Json = nlohmann::ordered_json;

// One race on the game's content, traced from the moment its scene opens, flown by
// the autopilot to its continue and on until the results screen replaces it.
class RaceTraceTest : public ::testing::Test {
 protected:
  struct Score {
    std::int64_t frame;
    std::int32_t ponto;
    std::int32_t p;
  };

  ~RaceTraceTest() override { state::resetToProgramStart(); }

  // Watches the score and the race clock after every frame.
  class ScoreWatch : public game::FrameObserver {
   public:
    explicit ScoreWatch(RaceTraceTest& test) : test_(test) {}
    void booted(plat::Engine&) override {
      ponto_ = state::shared().AviaoMovimento.ponto;
      p_ = state::shared().AviaoMovimento.p;
    }
    void afterFrame(plat::Engine&) override {
      const auto& a = state::shared().AviaoMovimento;
      if (a.ponto != ponto_ || a.p != p_) test_.scores.push_back({frame_, ponto_ = a.ponto, p_ = a.p});
      if (a.gameOver && test_.clockAtTheEnd.empty())
        test_.clockAtTheEnd = {a.min, a.sec, static_cast<std::int32_t>(a.mil)};
      ++frame_;
    }

   private:
    RaceTraceTest& test_;
    std::int64_t frame_ = 0;
    std::int32_t ponto_ = 0;
    std::int32_t p_ = 0;
  };

  void fly(int track, autopilot::Profile profile, bool round8 = false) {
    state::resetToProgramStart();
    plat::EngineOptions o;
    o.assetsFolder = AIRRACE_SOURCE_ASSETS;
    o.dataFolder = temp.path() / "data";
    o.seed = 3;
    game::Game g(o);
    state::shared().ResultadosScript.fase = track;
    state::shared().ResultadosScript.round8 = round8;
    ScoreWatch watch(*this);
    game::HeadlessOptions run;
    run.scene = "AirRace";
    run.frames = 60 * 120;
    run.pilot = profile;
    run.trace = &text;
    run.observer = &watch;
    run.until = [](plat::Engine& e) { return e.scenes().activeSceneName() == "Resultados"; };
    const game::HeadlessResult result = game::runHeadless(g, run);
    ASSERT_EQ(result.outcome, game::HeadlessResult::Outcome::Done);
    ASSERT_LT(result.frames, run.frames) << "the results screen never came";
  }

  std::vector<Json> traced() const {
    std::vector<Json> out;
    std::istringstream in(text.str());
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
  }

  testsupport::TempFolder temp;
  std::ostringstream text;
  std::vector<Score> scores;
  std::vector<std::int32_t> clockAtTheEnd;
};

Json volumeLine(const char* kind, const char* volume, const char* tag, Json parent, Json parentTag, Json group) {
  return Json{{"kind", kind}, {"volume", volume}, {"tag", tag}, {"parent", parent}, {"parentTag", parentTag}, {"group", group}};
}

// Track 1 into the water after its first gate: every volume entered and left, the
// first race's wait while its tutorial shows, each
// field of each line, and the end line with the total that continue handed on.
TEST_F(RaceTraceTest, ACrashRunTracesEachVolumeAndItsEnd) {
  fly(1, autopilot::Profile::Crash);
  std::vector<Json> lines;
  std::vector<Json> waits;
  for (const Json& l : traced()) (l["kind"] == "pause" ? waits : lines).push_back(l);
  ASSERT_EQ(lines.size(), 7u) << text.str();
  // The tutorial freezes the race without the pause panel, as the start gate is left,
  // and the autopilot's tap on it lets the race go on.
  ASSERT_EQ(waits.size(), 2u) << text.str();
  EXPECT_EQ(waits[0]["frame"], lines[1]["frame"]);
  EXPECT_EQ(waits[0]["paused"], false);
  EXPECT_EQ(waits[0]["timeScale"], 0.0);
  EXPECT_EQ(waits[1]["paused"], false);
  EXPECT_EQ(waits[1]["timeScale"], 1.0);
  const double waited = waits[1]["frame"].get<double>() - waits[0]["frame"].get<double>();
  EXPECT_GT(waited, 0.0);

  const std::vector<Json> volumes = {
      volumeLine("enter", "Pylon Incio", "Untagged", "Fase1", "Untagged", nullptr),
      volumeLine("exit", "Pylon Incio", "Untagged", "Fase1", "Untagged", nullptr),
      volumeLine("enter", "Curso", "Untagged", "LimitesFora", "Untagged", nullptr),
      volumeLine("enter", "Certo", "LocalCerto", "Pilao", "Pilao", "T1_Porta01"),
      volumeLine("exit", "Certo", "LocalCerto", "Pilao", "Pilao", "T1_Porta01"),
      volumeLine("enter", "Agua", "Untagged", nullptr, nullptr, nullptr),
  };
  const std::vector<std::string> keys = {"frame", "t", "rt", "kind", "volume", "tag", "parent", "parentTag", "group"};
  double lastT = 0.0;
  for (std::size_t i = 0; i < volumes.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    const Json& l = lines[i];
    std::vector<std::string> got;
    for (const auto& [k, v] : l.items()) got.push_back(k);
    EXPECT_EQ(got, keys);
    for (const auto& [k, v] : volumes[i].items()) EXPECT_EQ(l[k], v) << k;
    // Scaled and real time both run from the scene's first frame, one to one, but
    // for the frames the race waited, which only real time counts.
    const double frame = l["frame"].get<double>();
    const double t = l["t"].get<double>();
    const double wait = i >= 2 ? waited : 0.0;
    EXPECT_GE(t, lastT);
    EXPECT_GT(t, (frame - wait) / 60.0 - 1e-6);
    EXPECT_LT(t, (frame - wait + 2.0) / 60.0);
    EXPECT_NEAR(l["rt"].get<double>(), t + wait / 60.0, 1e-3);
    lastT = t;
  }

  ASSERT_EQ(clockAtTheEnd.size(), 3u);
  const auto& a = state::shared().AviaoMovimento;
  const Json end = {{"kind", "end"},          {"track", 1},   {"round", "Qualify"},       {"result", "water"},
                    {"min", clockAtTheEnd[0]}, {"sec", clockAtTheEnd[1]}, {"mil", clockAtTheEnd[2]},
                    {"tempoTotal", a.tempoTotal}};
  EXPECT_EQ(lines.back(), end);
  EXPECT_EQ(a.tempoTotal, clockAtTheEnd[0] * 60000 + clockAtTheEnd[1] * 1000 + clockAtTheEnd[2]);
  EXPECT_TRUE(scores.empty()) << "no charge, no bonus";
}

// A sloppy Round of 8 on track 1: a score line after exactly the frames that
// changed the penalty account (the charges, then the end-of-run count back to 0),
// and a finish.
TEST_F(RaceTraceTest, EveryChangeOfThePenaltyAccountIsTracedOnItsFrame) {
  fly(1, autopilot::Profile::Sloppy, true);
  std::vector<Json> expected;
  for (const Score& s : scores) expected.push_back(Json{{"frame", s.frame}, {"kind", "score"}, {"ponto", s.ponto}, {"p", s.p}});
  std::vector<Json> got;
  std::vector<Json> ends;
  for (const Json& l : traced()) {
    if (l["kind"] == "score") got.push_back(l);
    if (l["kind"] == "end") ends.push_back(l);
  }
  ASSERT_GE(expected.size(), 3u) << "charges and their count";
  EXPECT_EQ(got, expected);
  EXPECT_EQ(got.back()["ponto"], 0);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["round"], "Round of 8");
  EXPECT_EQ(ends[0]["result"], "finish");
  EXPECT_EQ(ends[0]["tempoTotal"], state::shared().AviaoMovimento.tempoTotal);
}

// Out of the top of the course after the first gate and kept there: the end line
// tells the limits from the water.
TEST_F(RaceTraceTest, AWanderRunEndsOnTheCourseLimits) {
  fly(2, autopilot::Profile::Wander);
  const std::vector<Json> lines = traced();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["kind"], "end");
  EXPECT_EQ(lines.back()["track"], 2);
  EXPECT_EQ(lines.back()["result"], "limits");
  bool leftTheCourse = false;
  for (const Json& l : lines) leftTheCourse = leftTheCourse || (l["kind"] == "exit" && l["volume"] == "Curso");
  EXPECT_TRUE(leftTheCourse);
}

}  // namespace
}  // namespace autopilottest
