/*
 * Loads small JSON scenes through a real engine and checks what they turn into: objects, component
 * fields, references between objects, and the errors of files that must be refused. The fixture
 * writes scene files into a temporary folder, and a test asks for them by name, either at once
 * with loadNow or on a loading thread with loadAsync, running frames until that load is done.
 * Probe is the one component the registry offers, so the JSON in each test sets its fields.
 * Failure tests capture the log around the load and look for the place and the reason in its
 * single line.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/app/Log.hpp"
#include "platform/audio/SoundAsset.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/core/GameObject.hpp"
#include "support/TestEngine.hpp"

namespace {

// Holds a field of each kind the scenes here fill in. The counters poked and peerSetAtAwake are
// left out of the registry, so only running code can change them, not a scene file.
class Probe : public plat::Behaviour {
 public:
  float speed = 1.0f;
  std::int32_t count = 0;
  std::int32_t limit = 0;
  plat::SoundAsset* sound = nullptr;
  bool flag = false;
  std::string label;
  glm::vec4 colour{0.0f};
  plat::GameObject* other = nullptr;
  Probe* peer = nullptr;
  std::vector<plat::GameObject*> group;
  plat::Action onPoke;
  int poked = 0;
  bool peerSetAtAwake = false;

  // Proves something only for a Probe whose "other" is set: there it is true only if "peer" was
  // filled in before waking. Without an "other", as on Keeper, it is true whatever peer holds.
  void awake() override { peerSetAtAwake = peer != nullptr || other == nullptr; }
  void Poke() { ++poked; }
};

// Ties the JSON keys to members of Probe. A key not listed here is an error when a scene loads, so
// a new field needs an entry as well as a member.
plat::ComponentRegistry makeRegistry() {
  plat::ComponentRegistry r;
  // The call to within narrows the field named just before it, so only "limit" is held to 0 to
  // 100, and "count" keeps the whole 32-bit range. Moving that line would move the range to
  // another field.
  r.add<Probe>("Probe")
      .field("speed", &Probe::speed)
      .field("count", &Probe::count)
      .field("limit", &Probe::limit)
      .within(0, 100)
      .field("sound", &Probe::sound)
      .field("flag", &Probe::flag)
      .field("label", &Probe::label)
      .field("colour", &Probe::colour)
      .field("other", &Probe::other)
      .field("peer", &Probe::peer)
      .field("group", &Probe::group)
      .field("onPoke", &Probe::onPoke)
      .method("Poke", &Probe::Poke);
  return r;
}

const char* kMenu = R"({
  "name": "Menu",
  "objects": [
    {"name": "Canvas", "tag": "UI", "children": [
      {"name": "Title", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Probe", "speed": 2.5, "count": 7, "flag": true, "label": "Ol\u00e1",
                       "colour": [1, 0, 0, 1], "other": "Canvas/Hidden", "peer": "Keeper",
                       "group": ["Canvas", "Canvas/Hidden"],
                       "onPoke": [{"target": "Keeper", "component": "Probe", "method": "Poke"}]}]},
      {"name": "Hidden", "active": false}
    ]},
    {"name": "Keeper", "components": [{"type": "Probe"}]}
  ]
})";

// Shares no object name with Menu, so finding Plane shows that the scene really changed.
const char* kRace = R"({"name": "Race", "objects": [{"name": "Plane", "tag": "Player"}]})";

class SceneLoadTest : public ::testing::Test {
 protected:
  // Frames until the load completes; the loading thread may need a while on a busy machine.
  void frameUntilDone(const plat::SceneLoad& load) {
    // Stops without a word after 5000 turns, at least five seconds of sleeping, so that a load
    // that never ends cannot hang the run. Callers must check the outcome themselves.
    for (int i = 0; i < 5000 && !load.isDone(); ++i) {
      engine.frame(0.016);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  SceneLoadTest() : engine(testsupport::optionsIn(temp), makeRegistry()) {
    temp.write("scenes/Menu.json", kMenu);
    temp.write("scenes/Race.json", kRace);
  }
  // The order of these two members matters: the engine's options are made from temp, so the folder
  // has to exist first, and being declared last the engine is destroyed while its folder still
  // stands.
  testsupport::TempFolder temp;
  plat::Engine engine;
};

TEST_F(SceneLoadTest, BuildsObjectsFieldsAndReferences) {
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  EXPECT_EQ(engine.scenes().activeSceneName(), "Menu");
  plat::GameObject* title = engine.world().find("Canvas/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(engine.world().find("Hidden"), nullptr) << "inactive objects are not found";
  EXPECT_NE(engine.world().findByPath("Canvas/Hidden"), nullptr);
  EXPECT_EQ(engine.world().findWithTag("UI"), engine.world().find("Canvas"));
  EXPECT_NEAR(title->transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(title->transform().eulerAngles().y, 90.0f, 1e-3f);

  Probe* p = title->getComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->count, 7);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "Olá");
  EXPECT_EQ(p->colour, glm::vec4(1, 0, 0, 1));
  // Looked up by path because Hidden is inactive and find would give null.
  EXPECT_EQ(p->other, engine.world().findByPath("Canvas/Hidden"));
  Probe* keeper = engine.world().find("Keeper")->getComponent<Probe>();
  EXPECT_EQ(p->peer, keeper);
  EXPECT_TRUE(p->peerSetAtAwake) << "references are set before anything wakes";
  ASSERT_EQ(p->group.size(), 2u);
  // The action sits on Title but names Keeper as its target, so the count must rise on the other
  // Probe.
  p->onPoke.invoke();
  EXPECT_EQ(keeper->poked, 1);
}

TEST_F(SceneLoadTest, BackgroundLoadReportsProgressThenReplacesTheSceneKeepingKeptObjects) {
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  plat::GameObject* keeper = engine.world().find("Keeper");
  engine.world().keepAcrossLoads(*keeper);
  plat::GameObject* canvas = engine.world().find("Canvas");
  // Taken before the load, because the canvas pointer must not be followed once the scene is
  // replaced; the token can still be read then.
  const auto canvasAlive = canvas->aliveToken();

  auto load = engine.scenes().loadAsync("Race");
  // Below any real progress, so a first reading of 0 passes.
  float last = -1.0f;
  int frames = 0;
  while (!load->isDone() && frames < 5000) {
    // The old scene has to stay the active one for as long as the load is not done; there is no
    // moment between the two.
    EXPECT_EQ(engine.scenes().activeSceneName(), "Menu");
    EXPECT_GE(load->progress(), last);
    last = load->progress();
    engine.frame(0.016);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++frames;
  }
  ASSERT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Race");
  EXPECT_FALSE(*canvasAlive);
  EXPECT_NE(engine.world().find("Plane"), nullptr);
  // Compares pointers: the kept object must be the very same one, not a copy built under the same
  // name.
  EXPECT_EQ(engine.world().find("Keeper"), keeper);
}

TEST_F(SceneLoadTest, AFileIsReadOnceAndItsSceneBuiltAnewFromThatEveryTime) {
  // Both files have to be read once here, before they are removed.
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  ASSERT_TRUE(engine.scenes().loadNow("Race"));
  // Gone from the disk: what is built from now on can only come from the first reading.
  std::filesystem::remove(temp.path() / "scenes" / "Menu.json");
  std::filesystem::remove(temp.path() / "scenes" / "Race.json");
  // The order counts: the first pass ends by writing 99 into its build, and the background pass,
  // which must read 7 again, shows that the change did not reach what is kept of the file.
  for (const bool inTheBackground : {false, true}) {
    SCOPED_TRACE(inTheBackground ? "background load" : "load now");
    // Ends on Menu with Race in between, so the Menu checked below was built again after another
    // scene had replaced the earlier one.
    for (const char* scene : {"Menu", "Race", "Menu"}) {
      if (inTheBackground) {
        auto load = engine.scenes().loadAsync(scene);
        frameUntilDone(*load);
        ASSERT_FALSE(load->failed());
      } else {
        ASSERT_TRUE(engine.scenes().loadNow(scene));
      }
      EXPECT_EQ(engine.scenes().activeSceneName(), scene);
    }
    plat::GameObject* title = engine.world().find("Canvas/Title");
    ASSERT_NE(title, nullptr);
    Probe* p = title->getComponent<Probe>();
    EXPECT_EQ(p->count, 7);
    EXPECT_EQ(p->peer, engine.world().find("Keeper")->getComponent<Probe>()) << "references point into the new build";
    p->count = 99;  // a change to one build is not carried into the next
  }
}

// One file to be refused: "what" labels the trace, and mustMention is a piece of text that the
// logged error has to contain.
struct BadScene {
  const char* what;
  std::optional<std::string> content;  // none: the file is missing
  const char* mustMention;
};

std::string repeated(const std::string& piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// A scene of one object whose Probe has these fields.
std::string probeScene(const std::string& fields) {
  // The fields follow a comma, so they must not be empty, or the JSON itself would be malformed
  // and the case would fail for the wrong reason.
  return R"({"name": "Bad", "objects": [{"name": "A", "components": [{"type": "Probe", )" + fields + "}]}]}";
}

// An object whose children nest `levels` deep, the innermost holding `innermost`.
std::string nestedObjects(int levels, const std::string& innermost) {
  // Each level opens an object and a list, so it costs two levels of JSON nesting but one of
  // objects. All closings are alike, so they can be appended in the same loop as the openings.
  std::string open;
  std::string close;
  for (int i = 0; i < levels; ++i) {
    open += R"({"name": "L", "children": [)";
    close += "]}";
  }
  return open + innermost + close;
}

TEST_F(SceneLoadTest, BadFilesFailWithThePlaceAndLeaveTheRunningSceneUntouched) {
  // Some numbers behind the cases. The opening text before the deep list is 27 characters and its
  // object is level 1, so the 32nd bracket, at column 59, is the first at level 33. Wide has 500
  // children of an object and a name each, about 1000 values, so 200 copies make some 200,000 from
  // a scene file of well under a thousand. 2147483648 is one more than a signed 32-bit integer
  // holds, and 18446744073709551615 is the largest unsigned 64-bit one, which would turn into -1
  // if merely cut to 32 bits.
  const BadScene cases[] = {
      {"missing file", std::nullopt, "cannot open"},
      {"malformed JSON", R"({"name": "Bad", "objects": [ )", "malformed JSON"},
      {"unknown component", R"({"name": "Bad", "objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "A: unknown component \"Nope\""},
      {"unknown field", R"({"name": "Bad", "objects": [{"name": "A", "components": [{"type": "Probe", "sped": 1}]}]})",
       "A Probe: unknown field \"sped\""},
      {"wrong value", R"({"name": "Bad", "objects": [{"name": "A", "components": [{"type": "Probe", "count": "x"}]}]})",
       "A Probe.count: expected a whole number"},
      {"dangling reference",
       R"({"name": "Bad", "objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "other": "A/C"}]}]}]})",
       "A/B Probe.other: no object at \"A/C\""},
      {"unknown method",
       R"({"name": "Bad", "objects": [{"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": "A", "component": "Probe", "method": "Kick"}]}]}]})",
       "no operation \"Kick\""},
      {"unnamed object", R"({"name": "Bad", "objects": [{"tag": "x"}]})", "needs a \"name\""},
      {"a list nested 300,000 deep", R"({"name": "Bad", "objects": )" + repeated("[", 300000) + repeated("]", 300000) + "}",
       "line 1, column 59: nested deeper than 32 levels"},
      {"children nested 4,000 deep",
       R"({"name": "Bad", "objects": [)" + nestedObjects(4000, R"({"name": "End"})") + "]}",
       "nested deeper than 32 levels"},
      {"a file past the size limit", R"({"name": ")" + std::string(5u << 20, 'x') + R"(", "objects": []})",
       "bytes, more than the 4194304 allowed"},
      {"too many values", R"({"name": "Bad", "objects": [)" + repeated("1,", 120000) + "1]}",
       "hold more than 100000 values"},
      {"prefabs expanded past the budget of values",
       R"({"name": "Bad", "objects": [)" + repeated(R"({"prefab": "Wide", "name": "W"},)", 200) +
           R"({"name": "Last"}]})",
       "hold more than 100000 values"},
      {"prefabs nesting objects too deep", R"({"name": "Bad", "objects": [{"prefab": "Deep1", "name": "D"}]})",
       "objects nested deeper than 24 levels"},
      {"a whole number past its range", probeScene(R"("count": 18446744073709551615)"), "A Probe.count: expected a whole number"},
      {"a whole number past the 32 bits", probeScene(R"("count": 2147483648)"), "A Probe.count: expected a whole number"},
      {"a negative limit", probeScene(R"("limit": -1)"), "A Probe.limit: expected a whole number from 0 to 100"},
      {"a limit past its most", probeScene(R"("limit": 101)"), "A Probe.limit: expected a whole number from 0 to 100"},
      {"a sound that is a folder", probeScene(R"("sound": "audio")"), "A Probe.sound"},
      {"a sound that is missing", probeScene(R"("sound": "audio/none.ogg")"), "A Probe.sound"},
      {"a sound outside the assets", probeScene(R"("sound": "../outside.ogg")"), "climbs out of the assets folder"},
      {"a sound by an absolute path", probeScene(R"("sound": "/etc/hostname")"), "not a path below the assets folder"},
      {"a sound that does not decode", probeScene(R"("sound": "audio/noise.ogg")"), "A Probe.sound"},
      {"a sound that is a FIFO", probeScene(R"("sound": "audio/pipe.ogg")"), "not a regular file"},
  };
  // What the cases above name: a prefab of a thousand values, prefabs that nest ten
  // objects each three times over, a folder, a file that is no sound, a FIFO.
  temp.write("prefabs/Wide.json", R"({"name": "Wide", "tag": ")" + std::string(10, 'w') + R"(", "children": [)" +
                                      repeated(R"({"name": "c"},)", 499) + R"({"name": "c"}]})");
  // Each of the three files alone nests 10 objects around an innermost one, 21 levels of JSON and
  // so within the 32 allowed. Only expanded into one another do they pass 30 objects, beyond the
  // limit of 24, so the check has to follow the expansion.
  temp.write("prefabs/Deep1.json", nestedObjects(10, R"({"prefab": "Deep2", "name": "D2"})"));
  temp.write("prefabs/Deep2.json", nestedObjects(10, R"({"prefab": "Deep3", "name": "D3"})"));
  temp.write("prefabs/Deep3.json", nestedObjects(10, R"({"name": "End"})"));
  std::filesystem::create_directories(temp.path() / "audio");
  temp.write("audio/noise.ogg", "RIFF not really a sound");
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so it has to
  // be refused by its kind.
  ASSERT_EQ(::mkfifo((temp.path() / "audio" / "pipe.ogg").c_str(), 0600), 0);
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  // The count to return to after each failure: a scene given up halfway must leave no objects
  // behind.
  const std::size_t objects = engine.world().objectCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case reuses the name Bad, so the loop also relies on a failed file being read afresh
    // at the next load, unlike a scene that loaded well. Removing it first keeps one case's
    // content from reaching the next.
    std::filesystem::remove(temp.path() / "scenes" / "Bad.json");
    if (c.content) temp.write("scenes/Bad.json", *c.content);
    // Opened before the load and anew for each case, so exactly one line is expected: the error of
    // this load.
    plat::log::Capture capture;
    auto load = engine.scenes().loadAsync("Bad");
    frameUntilDone(*load);
    EXPECT_TRUE(load->failed());
    // Has to stop the test on failure, since the lines below index the first entry.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.lines()[0].error);
    EXPECT_NE(capture.lines()[0].text.find("Bad.json"), std::string::npos) << capture.lines()[0].text.substr(0, 300);
    EXPECT_NE(capture.lines()[0].text.find(c.mustMention), std::string::npos) << capture.lines()[0].text.substr(0, 300);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Menu");
    EXPECT_EQ(engine.world().objectCount(), objects);
  }
}

// The same refusal for the scene file itself, which is opened by a different request than a sound
// a field names. A plain blocking open would hold the loading thread and the load would never be
// done.
TEST_F(SceneLoadTest, ASceneFileThatIsAFifoIsRefusedWithoutWaitingForAWriter) {
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  ASSERT_EQ(::mkfifo((temp.path() / "scenes" / "Pipe.json").c_str(), 0600), 0);
  plat::log::Capture capture;
  auto load = engine.scenes().loadAsync("Pipe");
  frameUntilDone(*load);
  EXPECT_TRUE(load->failed());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("Pipe.json: cannot open the file: it is not a regular file"), std::string::npos)
      << capture.lines()[0].text;
  EXPECT_EQ(engine.scenes().activeSceneName(), "Menu");
}

// An instance takes its own name and position over the prefab's, and "overrides" is keyed by the
// part's name inside the prefab. Components merge field by field: Gate1's Pylon gets count 2 but
// keeps the label "pylon".
TEST_F(SceneLoadTest, PrefabsExpandWithOverrides) {
  temp.write("prefabs/Gate.json", R"({"name": "Gate", "tag": "Gate", "children": [
      {"name": "Pylon", "components": [{"type": "Probe", "count": 1, "label": "pylon", "other": "../Ring",
                                         "onPoke": [{"target": "./", "component": "Probe", "method": "Poke"}]}]},
      {"name": "Ring", "tag": "Circulo"}]})");
  temp.write("scenes/Course.json", R"({"name": "Course", "objects": [
      {"prefab": "Gate", "name": "Gate1", "position": [100, 0, 0],
       "overrides": {"Pylon": {"components": [{"type": "Probe", "count": 2}]}, "Ring": {"active": false}}},
      {"prefab": "Gate", "name": "Gate2", "position": [200, 0, 0]}]})");
  ASSERT_TRUE(engine.scenes().loadNow("Course"));
  Probe* p1 = engine.world().find("Gate1/Pylon")->getComponent<Probe>();
  Probe* p2 = engine.world().find("Gate2/Pylon")->getComponent<Probe>();
  EXPECT_EQ(p1->count, 2);
  EXPECT_EQ(p1->label, "pylon");
  EXPECT_EQ(p2->count, 1);
  EXPECT_EQ(engine.world().find("Gate1/Ring"), nullptr);
  EXPECT_NE(engine.world().find("Gate2/Ring"), nullptr);
  EXPECT_TRUE(engine.world().find("Gate2")->compareTag("Gate"));
  // From Gate2/Pylon, ".." leads to Gate2 and "Ring" down again, so the same text in the prefab
  // gives a different object for each instance.
  EXPECT_EQ(p2->other, engine.world().find("Gate2/Ring")) << "relative references name the instance's own parts";
  // Gate1's Ring was made inactive by the override, yet the reference to it still holds.
  EXPECT_EQ(p1->other, engine.world().findByPath("Gate1/Ring"));
  // The target "./" is the object holding the component, so only the second Pylon may count the
  // call.
  p2->onPoke.invoke();
  EXPECT_EQ(p2->poked, 1);
  EXPECT_EQ(p1->poked, 0);
}

// From A, the first ".." reaches the top of the scene and the second would leave it. The case uses
// loadNow, which reports failure by returning false and logs one line as a background load does.
TEST_F(SceneLoadTest, ARelativeReferenceThatClimbsAboveTheSceneIsAnError) {
  temp.write("scenes/Climb.json", R"({"name": "Climb", "objects": [
      {"name": "A", "components": [{"type": "Probe", "other": "../../B"}]}]})");
  plat::log::Capture capture;
  EXPECT_FALSE(engine.scenes().loadNow("Climb"));
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("climbs above the scene"), std::string::npos) << capture.lines()[0].text;
}

}  // namespace
