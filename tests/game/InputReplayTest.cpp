// A recorded player on the real race scene: rhythms of Escape, Enter and taps played
// back through the input path, judged from the race trace's pause lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameComponents.hpp"
#include "game/InputReplay.hpp"
#include "game/RaceTrace.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "state/GameState.hpp"
#include "support/TempFolder.hpp"

namespace gametest {
namespace {

using Json = nlohmann::json;

// The race opens on frame 0; the start gate is left a little after frame 180.
constexpr int kTutorialShown = 240;

std::string press(int frame, const char* key) {
  return "{\"frame\":" + std::to_string(frame) + ",\"key\":\"" + key + "\",\"down\":true}\n" +
         "{\"frame\":" + std::to_string(frame + 1) + ",\"key\":\"" + key + "\",\"down\":false}\n";
}

std::string tapAt(int frame, double x, double y) {
  const std::string at = ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}\n";
  return "{\"frame\":" + std::to_string(frame) + ",\"touch\":0,\"phase\":\"began\"" + at +
         "{\"frame\":" + std::to_string(frame + 1) + ",\"touch\":0,\"phase\":\"ended\"" + at;
}

class InputReplayTest : public ::testing::Test {
 protected:
  ~InputReplayTest() override {
    trace.reset();
    engine.reset();
    state::resetToProgramStart();
  }

  // The first race ever (its tutorial shows), played with the recording for `frames`.
  void play(const std::string& recording, int frames) {
    trace.reset();  // the trace goes before its engine
    engine.reset();
    state::resetToProgramStart();
    plat::EngineOptions o;
    o.assetsFolder = AIRRACE_SOURCE_ASSETS;
    o.dataFolder = temp.path() / "data";
    o.seed = 3;
    engine = std::make_unique<plat::Engine>(o, game::makeComponentRegistry());
    state::shared().ResultadosScript.fase = 1;
    trace = std::make_unique<game::RaceTrace>(*engine, text);
    ASSERT_TRUE(engine->scenes().loadNow("AirRace"));
    std::istringstream in(recording);
    std::string error;
    auto replay = game::InputReplay::parse(in, "recording", error);
    ASSERT_TRUE(replay) << error;
    for (int frame = 0; frame < frames; ++frame) {
      replay->beforeFrame(*engine);
      engine->scenes().waitForLoad();
      engine->frame(1.0 / 60.0);
      trace->afterFrame();
    }
    EXPECT_TRUE(replay->finished());
  }

  std::vector<Json> pauseLines() const {
    std::vector<Json> out;
    std::istringstream in(text.str());
    for (std::string line; std::getline(in, line);)
      if (Json l = Json::parse(line); l["kind"] == "pause") out.push_back(l);
    return out;
  }

  bool shown(const char* path) const {
    const plat::GameObject* o = engine->world().findByPath(path);
    return o != nullptr && o->activeInHierarchy();
  }

  testsupport::TempFolder temp;
  std::unique_ptr<plat::Engine> engine;
  std::ostringstream text;
  std::unique_ptr<game::RaceTrace> trace;
};

// Whatever the rhythm of Escape (the phone's Back key), each press pauses or resumes
// once, and the race ends up running or paused with its panel: never frozen without
// it. The tutorial is closed first, with Enter or with a tap anywhere on it, and that
// press does nothing else.
TEST_F(InputReplayTest, EveryEscapePausesOrResumesOnceAndNeverStrandsTheRace) {
  struct Rhythm {
    const char* name;
    std::vector<int> gaps;  // frames between Escape presses
    bool tapTutorial;
  };
  const std::vector<Rhythm> rhythms = {
      {"one press", {0}, false},
      {"three in three frames", {0, 2, 2}, false},
      {"three in six frames", {0, 3, 3}, true},
      {"a resume on the frame after the pause, within its hundredth", {0, 1}, true},
      {"three on consecutive frames", {0, 1, 1}, false},
      {"a resume two frames after the pause", {0, 2}, true},
      {"four spread out", {0, 30, 45, 10}, false},
      {"five, held two frames apart", {0, 2, 2, 2, 2}, true},
      {"press, resume, press a second later", {0, 20, 60}, false},
  };
  for (const Rhythm& r : rhythms) {
    SCOPED_TRACE(r.name);
    text.str("");
    std::string recording = r.tapTutorial ? tapAt(kTutorialShown, 0.3, 0.45) : press(kTutorialShown, "Enter");
    int frame = kTutorialShown + 30;
    const int firstEscape = frame;
    for (int gap : r.gaps) recording += press(frame += gap, "Escape");
    play(recording, frame + 60);

    std::vector<Json> lines = pauseLines();
    ASSERT_GE(lines.size(), 2u) << text.str();
    EXPECT_EQ(lines[0], (Json{{"frame", lines[0]["frame"]}, {"kind", "pause"}, {"paused", false}, {"timeScale", 0.0}}))
        << "the tutorial makes the race wait";
    // A key acts as it goes down, a tap as the finger lifts.
    const int closed = r.tapTutorial ? kTutorialShown + 1 : kTutorialShown;
    EXPECT_EQ(lines[1], (Json{{"frame", closed}, {"kind", "pause"}, {"paused", false}, {"timeScale", 1.0}}))
        << "closing it lets the race go on";
    EXPECT_FALSE(shown("Canvas/Tutorial"));

    // From the first Escape on: one toggle of the panel per press, on its frame.
    int toggles = 0;
    bool paused = false;
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const Json& l = lines[i];
      EXPECT_GE(l["frame"].get<int>(), firstEscape);
      if (l["paused"].get<bool>() != paused) ++toggles;
      paused = l["paused"].get<bool>();
      if (!paused) {
        EXPECT_EQ(l["timeScale"], 1.0) << l.dump();
      }
    }
    EXPECT_EQ(toggles, static_cast<int>(r.gaps.size()));
    const bool endsPaused = r.gaps.size() % 2 == 1;
    EXPECT_EQ(shown("Canvas/PausePanel"), endsPaused);
    EXPECT_EQ(shown("Canvas/Pause"), !endsPaused);
    EXPECT_EQ(engine->time().timeScale(), endsPaused ? 0.0f : 1.0f);
  }
}

// A recording that cannot be played is refused with its name, the line and the fault.
TEST(InputReplayFile, ADamagedRecordingIsRefusedWithItsLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"{\"frame\":1,\"key\":\"Escape\",\"down\":true}\nnot json\n", "rec:2: not a JSON object"},
      {"{\"frame\":-1,\"key\":\"Escape\",\"down\":true}\n", "rec:1: \"frame\" must be a whole number"},
      {"{\"frame\":5,\"key\":\"Escape\",\"down\":true}\n\n{\"frame\":4,\"key\":\"Escape\",\"down\":false}\n",
       "rec:3: \"frame\" goes back"},
      {"{\"frame\":1,\"key\":\"Hyper\",\"down\":true}\n", "rec:1: no key named \"Hyper\""},
      {"{\"frame\":1,\"key\":\"Enter\"}\n", "rec:1: a key needs \"down\""},
      {"{\"frame\":1,\"touch\":0,\"phase\":\"tapped\",\"x\":0.5,\"y\":0.5}\n", "rec:1: \"phase\" must be"},
      {"{\"frame\":1,\"touch\":0,\"phase\":\"began\",\"x\":1.5,\"y\":0.5}\n", "rec:1: a touch needs \"x\" and \"y\""},
      {"{\"frame\":1,\"touch\":99,\"phase\":\"began\",\"x\":0.5,\"y\":0.5}\n", "rec:1: \"touch\" must be a finger"},
      {"{\"frame\":1}\n", "rec:1: neither a \"key\" nor a \"touch\""},
      {"[1,2]\n", "rec:1: not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::istringstream in(c.text);
    std::string error;
    EXPECT_FALSE(game::InputReplay::parse(in, "rec", error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  std::istringstream longLine("{\"frame\":1,\"key\":\"" + std::string(2000, 'x') + "\",\"down\":true}\n");
  std::string error;
  EXPECT_FALSE(game::InputReplay::parse(longLine, "rec", error));
  EXPECT_EQ(error.rfind("rec:1: line longer than", 0), 0u) << error;
}

}  // namespace
}  // namespace gametest
