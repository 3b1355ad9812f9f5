#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/app/Log.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "support/TestEngine.hpp"

namespace {

class Probe : public plat::Behaviour {
 public:
  float speed = 1.0f;
  std::int32_t count = 0;
  bool flag = false;
  std::string label;
  glm::vec4 colour{0.0f};
  plat::GameObject* other = nullptr;
  Probe* peer = nullptr;
  std::vector<plat::GameObject*> group;
  plat::Action onPoke;
  int poked = 0;
  bool peerSetAtAwake = false;

  void awake() override { peerSetAtAwake = peer != nullptr || other == nullptr; }
  void Poke() { ++poked; }
};

plat::ComponentRegistry makeRegistry() {
  plat::ComponentRegistry r;
  r.add<Probe>("Probe")
      .field("speed", &Probe::speed)
      .field("count", &Probe::count)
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

const char* kRace = R"({"name": "Race", "objects": [{"name": "Plane", "tag": "Player"}]})";

class SceneLoadTest : public ::testing::Test {
 protected:
  // Frames until the load completes; the loading thread may need a while on a busy machine.
  void frameUntilDone(const plat::SceneLoad& load) {
    for (int i = 0; i < 5000 && !load.isDone(); ++i) {
      engine.frame(0.016);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  SceneLoadTest() : engine(testsupport::optionsIn(temp), makeRegistry()) {
    temp.write("scenes/Menu.json", kMenu);
    temp.write("scenes/Race.json", kRace);
  }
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
  EXPECT_EQ(p->other, engine.world().findByPath("Canvas/Hidden"));
  Probe* keeper = engine.world().find("Keeper")->getComponent<Probe>();
  EXPECT_EQ(p->peer, keeper);
  EXPECT_TRUE(p->peerSetAtAwake) << "references are set before anything wakes";
  ASSERT_EQ(p->group.size(), 2u);
  p->onPoke.invoke();
  EXPECT_EQ(keeper->poked, 1);
}

TEST_F(SceneLoadTest, BackgroundLoadReportsProgressThenReplacesTheSceneKeepingKeptObjects) {
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  plat::GameObject* keeper = engine.world().find("Keeper");
  engine.world().keepAcrossLoads(*keeper);
  plat::GameObject* canvas = engine.world().find("Canvas");
  const auto canvasAlive = canvas->aliveToken();

  auto load = engine.scenes().loadAsync("Race");
  float last = -1.0f;
  int frames = 0;
  while (!load->isDone() && frames < 5000) {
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
  EXPECT_EQ(engine.world().find("Keeper"), keeper);
}

TEST_F(SceneLoadTest, AFileIsReadOnceAndItsSceneBuiltAnewFromThatEveryTime) {
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  ASSERT_TRUE(engine.scenes().loadNow("Race"));
  // Gone from the disk: what is built from now on can only come from the first reading.
  std::filesystem::remove(temp.path() / "scenes" / "Menu.json");
  std::filesystem::remove(temp.path() / "scenes" / "Race.json");
  for (const bool inTheBackground : {false, true}) {
    SCOPED_TRACE(inTheBackground ? "background load" : "load now");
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

struct BadScene {
  const char* what;
  const char* content;  // null: the file is missing
  const char* mustMention;
};

TEST_F(SceneLoadTest, BadFilesFailWithThePlaceAndLeaveTheRunningSceneUntouched) {
  const BadScene cases[] = {
      {"missing file", nullptr, "cannot open"},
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
  };
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  const std::size_t objects = engine.world().objectCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(temp.path() / "scenes" / "Bad.json");
    if (c.content != nullptr) temp.write("scenes/Bad.json", c.content);
    plat::log::Capture capture;
    auto load = engine.scenes().loadAsync("Bad");
    frameUntilDone(*load);
    EXPECT_TRUE(load->failed());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.lines()[0].error);
    EXPECT_NE(capture.lines()[0].text.find("Bad.json"), std::string::npos) << capture.lines()[0].text;
    EXPECT_NE(capture.lines()[0].text.find(c.mustMention), std::string::npos) << capture.lines()[0].text;
    EXPECT_EQ(engine.scenes().activeSceneName(), "Menu");
    EXPECT_EQ(engine.world().objectCount(), objects);
  }
}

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
  EXPECT_EQ(p2->other, engine.world().find("Gate2/Ring")) << "relative references name the instance's own parts";
  EXPECT_EQ(p1->other, engine.world().findByPath("Gate1/Ring"));
  p2->onPoke.invoke();
  EXPECT_EQ(p2->poked, 1);
  EXPECT_EQ(p1->poked, 0);
}

TEST_F(SceneLoadTest, ARelativeReferenceThatClimbsAboveTheSceneIsAnError) {
  temp.write("scenes/Climb.json", R"({"name": "Climb", "objects": [
      {"name": "A", "components": [{"type": "Probe", "other": "../../B"}]}]})");
  plat::log::Capture capture;
  EXPECT_FALSE(engine.scenes().loadNow("Climb"));
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("climbs above the scene"), std::string::npos) << capture.lines()[0].text;
}

}  // namespace
