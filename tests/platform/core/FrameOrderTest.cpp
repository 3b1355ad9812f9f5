#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/core/World.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Owned.hpp"
#include "support/TestEngine.hpp"

namespace {

std::vector<std::string>* journal = nullptr;

class Recorder : public plat::Behaviour {
 public:
  std::string id;
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixed"); }
  void update() override { note("update"); }
  void lateUpdate() override {
    note("late");
  }
  void onDestroy() override { note("destroy"); }

  plat::Sequence Waiter() {
    note("seq:first");
    co_await plat::nextFrame();
    note("seq:resumed");
  }

 private:
  void note(const char* what) { journal->push_back(id + ":" + what); }
};

class FrameOrderTest : public ::testing::Test {
 protected:
  FrameOrderTest() : engine(testsupport::optionsIn(temp), plat::ComponentRegistry{}) { journal = &log; }
  ~FrameOrderTest() override { journal = nullptr; }

  Recorder& add(const std::string& id) {
    auto r = plat::makeOwned<Recorder>();
    r->id = id;
    return static_cast<Recorder&>(engine.world().createObject(id).attach(std::move(r)));
  }
  std::vector<std::string> frame(double dt) {
    log.clear();
    engine.frame(dt);
    return log;
  }

  testsupport::TempFolder temp;
  std::vector<std::string> log;
  plat::Engine engine;
};

using Lines = std::vector<std::string>;

TEST_F(FrameOrderTest, HooksRunInTheFrameOrderOverUnevenFrames) {
  add("a");
  add("b");
  // Attached to an active object outside a scene build: wakes at once.
  EXPECT_EQ(log, (Lines{"a:awake", "a:enable", "b:awake", "b:enable"}));

  // 10 ms: not enough for a fixed step; start runs before the first update.
  EXPECT_EQ(frame(0.010), (Lines{"a:start", "b:start", "a:update", "b:update", "a:late", "b:late"}));
  // 35 ms more: 45 ms accumulated, two fixed steps, each for every behaviour in turn.
  EXPECT_EQ(frame(0.035),
            (Lines{"a:fixed", "b:fixed", "a:fixed", "b:fixed", "a:update", "b:update", "a:late", "b:late"}));
  // 5 ms more: 10 ms accumulated, no step.
  EXPECT_EQ(frame(0.005), (Lines{"a:update", "b:update", "a:late", "b:late"}));
  EXPECT_EQ(engine.time().frameCount(), 3u);
}

TEST_F(FrameOrderTest, TimeScaleZeroRunsNoFixedStepButEveryUpdate) {
  add("a");
  frame(0.02);
  engine.time().setTimeScale(0.0f);
  EXPECT_EQ(frame(0.5), (Lines{"a:update", "a:late"}));
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 0.5f);
  engine.time().setTimeScale(1.0f);
  EXPECT_EQ(frame(0.02), (Lines{"a:fixed", "a:update", "a:late"}));
}

TEST_F(FrameOrderTest, SequencesResumeAfterUpdatesAndBeforeLateUpdates) {
  Recorder& a = add("a");
  frame(0.005);
  log.clear();
  a.startSequence(a.Waiter());
  EXPECT_EQ(log, (Lines{"a:seq:first"}));
  EXPECT_EQ(frame(0.005), (Lines{"a:update", "a:seq:resumed", "a:late"}));
}

TEST_F(FrameOrderTest, DeactivationDisablesAndDestructionWaitsForTheEndOfTheFrame) {
  Recorder& a = add("a");
  frame(0.01);
  log.clear();
  a.gameObject().setActive(false);
  EXPECT_EQ(log, (Lines{"a:disable"}));
  EXPECT_EQ(frame(0.01), Lines{});
  a.gameObject().setActive(true);
  EXPECT_EQ(frame(0.01), (Lines{"a:update", "a:late"}));

  log.clear();
  plat::GameObject& obj = a.gameObject();
  const auto alive = obj.aliveToken();
  engine.world().destroy(obj);
  EXPECT_EQ(log, (Lines{"a:disable"}));
  EXPECT_TRUE(*alive) << "memory stays until the frame ends";
  EXPECT_EQ(engine.world().find("a"), nullptr);
  EXPECT_EQ(frame(0.01), (Lines{"a:destroy"}));
  EXPECT_FALSE(*alive);
}

TEST_F(FrameOrderTest, ABehaviourActivatedInUpdateStartsBeforeItsFirstUpdateThatFrame) {
  struct Activator : plat::Behaviour {
    plat::GameObject* target = nullptr;
    void update() override {
      if (target != nullptr) target->setActive(true);
    }
  };
  plat::GameObject& late = engine.world().createObject("late");
  late.setActive(false);
  auto r = plat::makeOwned<Recorder>();
  r->id = "late";
  late.attach(std::move(r));
  engine.world().createObject("activator").addComponent<Activator>().target = &late;
  frame(0.005);
  EXPECT_EQ(log, (Lines{"late:awake", "late:enable"}));
  EXPECT_EQ(frame(0.005), (Lines{"late:start", "late:update", "late:late"}));
}

// Starts are looked for only after a script waiting to start may have become ready, so
// every way of becoming ready must lead to a start in that frame: a parent switched on,
// a script enabled, a script attached in play, an object switched off and on again, a
// script enabled while its object is off and then the object; switching things off, or
// on and off again before the frame, starts nothing.
TEST_F(FrameOrderTest, AScriptStartsInTheFrameItBecomesReadyWhicheverWayItDoes) {
  engine.time().setTimeScale(0.0f);  // no fixed steps in between
  plat::GameObject& parent = engine.world().createObject("parent");
  parent.setActive(false);
  plat::GameObject& child = engine.world().createObject("child", &parent);
  auto underParent = plat::makeOwned<Recorder>();
  underParent->id = "child";
  child.attach(std::move(underParent));
  Recorder& disabled = add("disabled");
  disabled.setEnabled(false);
  plat::GameObject& offAndOn = engine.world().createObject("offAndOn");
  offAndOn.setActive(false);
  auto flicker = plat::makeOwned<Recorder>();
  flicker->id = "offAndOn";
  offAndOn.attach(std::move(flicker));
  Recorder& other = add("other");
  frame(0.005);
  EXPECT_EQ(frame(0.005), (Lines{"other:update", "other:late"}));

  other.gameObject().setActive(false);
  offAndOn.setActive(true);
  offAndOn.setActive(false);
  EXPECT_EQ(frame(0.005), Lines{}) << "nothing came alive to stay";
  other.gameObject().setActive(true);
  EXPECT_EQ(frame(0.005), (Lines{"other:update", "other:late"})) << "started already";

  log.clear();
  parent.setActive(true);
  EXPECT_EQ(log, (Lines{"child:awake", "child:enable"}));
  EXPECT_EQ(frame(0.005), (Lines{"child:start", "child:update", "other:update", "child:late", "other:late"}));
  disabled.setEnabled(true);
  log.clear();
  EXPECT_EQ(frame(0.005), (Lines{"disabled:start", "child:update", "disabled:update", "other:update", "child:late",
                                 "disabled:late", "other:late"}));
  parent.setActive(false);
  disabled.gameObject().setActive(false);
  other.gameObject().setActive(false);
  frame(0.005);
  log.clear();
  offAndOn.setActive(true);
  EXPECT_EQ(log, (Lines{"offAndOn:enable"})) << "awake when it first flickered on";
  EXPECT_EQ(frame(0.005), (Lines{"offAndOn:start", "offAndOn:update", "offAndOn:late"}));
  add("attached");
  log.clear();
  EXPECT_EQ(frame(0.005), (Lines{"attached:start", "offAndOn:update", "attached:update", "offAndOn:late",
                                 "attached:late"}));

  plat::GameObject& holder = engine.world().createObject("holder");
  holder.setActive(false);
  auto waiting = plat::makeOwned<Recorder>();
  waiting->id = "enabledWhileOff";
  auto& enabledWhileOff = static_cast<Recorder&>(holder.attach(std::move(waiting)));
  enabledWhileOff.setEnabled(false);
  frame(0.005);
  enabledWhileOff.setEnabled(true);
  log.clear();
  EXPECT_EQ(frame(0.005), (Lines{"offAndOn:update", "attached:update", "offAndOn:late", "attached:late"}))
      << "enabled on an object that is off";
  holder.setActive(true);
  log.clear();
  EXPECT_EQ(frame(0.005), (Lines{"enabledWhileOff:start", "offAndOn:update", "attached:update",
                                 "enabledWhileOff:update", "offAndOn:late", "attached:late", "enabledWhileOff:late"}))
      << "its object came on";
}

// A start that enables other scripts: one attached after it starts in the same pass,
// one attached before it in the next pass (here the frame's second, before updates),
// as a walk of the scripts in the order they were attached gives.
TEST_F(FrameOrderTest, AScriptEnabledByAStartStartsInThisPassOnlyIfAttachedAfterIt) {
  struct Enabler : Recorder {
    std::vector<plat::Behaviour*> toEnable;
    void start() override {
      Recorder::start();
      for (plat::Behaviour* b : toEnable) b->setEnabled(true);
    }
  };
  engine.time().setTimeScale(0.0f);
  Recorder& before = add("before");
  before.setEnabled(false);
  auto enabler = plat::makeOwned<Enabler>();
  enabler->id = "enabler";
  auto& first = static_cast<Enabler&>(engine.world().createObject("enabler").attach(std::move(enabler)));
  Recorder& after = add("after");
  after.setEnabled(false);
  first.toEnable = {&before, &after};
  log.clear();
  EXPECT_EQ(frame(0.005), (Lines{"enabler:start", "before:enable", "after:enable", "after:start", "before:start",
                                 "before:update", "enabler:update", "after:update", "before:late", "enabler:late",
                                 "after:late"}));
}

// A pass calls the scripts live at the moment of each call: one that a script earlier
// in the pass switches off is not called, one it switches on again is, and scripts on
// objects that stay off are never called, frame after frame.
TEST_F(FrameOrderTest, AScriptSwitchedOnOrOffByAnEarlierOneIsCalledAsItStandsThen) {
  struct Switcher : plat::Behaviour {
    plat::Behaviour* off = nullptr;
    plat::Behaviour* on = nullptr;
    void update() override {
      if (off != nullptr) off->setEnabled(false);
      if (on != nullptr) on->setEnabled(true);
    }
  };
  Switcher& switcher = engine.world().createObject("switcher").addComponent<Switcher>();
  Recorder& b = add("b");
  Recorder& c = add("c");
  add("hidden").gameObject().setActive(false);
  Recorder& d = add("d");
  engine.time().setTimeScale(0.0f);  // no fixed steps in between
  frame(0.005);
  EXPECT_EQ(frame(0.005), (Lines{"b:update", "c:update", "d:update", "b:late", "c:late", "d:late"}));
  c.setEnabled(false);
  EXPECT_EQ(frame(0.005), (Lines{"b:update", "d:update", "b:late", "d:late"}));

  switcher.off = &b;
  switcher.on = &c;
  EXPECT_EQ(frame(0.005), (Lines{"b:disable", "c:enable", "c:update", "d:update", "c:late", "d:late"}));
  switcher.off = &d;
  switcher.on = nullptr;
  EXPECT_EQ(frame(0.005), (Lines{"d:disable", "c:update", "c:late"}));
  EXPECT_EQ(frame(0.005), (Lines{"c:update", "c:late"}));
}

// A script idle in a hook is left out of that hook only, from the next call on; given
// work again, even by a script earlier in the same pass, it is called in that pass.
TEST_F(FrameOrderTest, AnIdleHookIsLeftOutUntilItHasWorkAgain) {
  struct Idler : plat::Behaviour {
    plat::Behaviour* idle = nullptr;
    plat::Behaviour* wake = nullptr;
    void update() override {
      if (idle != nullptr) idle->setHookIdle(plat::kUpdateHook, true);
      if (wake != nullptr) wake->setHookIdle(plat::kUpdateHook, false);
    }
  };
  Idler& idler = engine.world().createObject("idler").addComponent<Idler>();
  Recorder& b = add("b");
  Recorder& c = add("c");
  engine.time().setTimeScale(0.0f);  // no fixed steps in between
  frame(0.005);
  b.setHookIdle(plat::kUpdateHook, true);
  EXPECT_EQ(frame(0.005), (Lines{"c:update", "b:late", "c:late"}));
  EXPECT_EQ(frame(0.005), (Lines{"c:update", "b:late", "c:late"}));

  idler.wake = &b;
  idler.idle = &c;
  EXPECT_EQ(frame(0.005), (Lines{"b:update", "b:late", "c:late"}));
  idler.wake = nullptr;
  idler.idle = nullptr;
  EXPECT_EQ(frame(0.005), (Lines{"b:update", "b:late", "c:late"}));
  c.setHookIdle(plat::kUpdateHook, false);
  c.setHookIdle(plat::kLateUpdateHook, true);
  EXPECT_EQ(frame(0.005), (Lines{"b:update", "c:update", "b:late"}));
}

}  // namespace
