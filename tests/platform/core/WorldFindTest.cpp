/*
 * Holds the world's lookup by name against a plain recursive walk that serves as the reference.
 * One long test changes activity, parents, names and lifetimes step by step and compares the two
 * after each change; a short one pins the order between an ancestor and its descendants. Duplicate
 * names are the point throughout, since the answer then depends on place in the hierarchy and not
 * on age.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "support/TestEngine.hpp"

namespace {

// The lookup the index must agree with: the first live object of that name in a
// depth-first walk of the roots.
plat::GameObject* walkFor(const std::vector<plat::GameObject*>& level, const std::string& name) {
  for (plat::GameObject* o : level) {
    // The object is tested before its children, so an ancestor wins over a descendant of the same
    // name. Failing the test does not end the branch: the children are still visited and judged by
    // their own state.
    if (!o->destroyed() && o->activeInHierarchy() && o->name() == name) return o;
    if (plat::GameObject* found = walkFor(o->children(), name)) return found;
  }
  return nullptr;
}

class WorldFindTest : public ::testing::Test {
 protected:
  WorldFindTest() : engine(testsupport::optionsIn(temp), plat::ComponentRegistry{}) {}

  plat::World& world() { return engine.world(); }
  plat::GameObject& make(const std::string& name, plat::GameObject* parent = nullptr) {
    return world().createObject(name, parent);
  }
  // Compares pointers, so with duplicates it must be the same object and not just one of that
  // name. Names nobody bears at the moment are asked for too, and then both sides must give null.
  void expectSameAsWalk(const std::string& step) {
    for (const char* name : {"Score", "Gate", "Panel", "Other", "Renamed"})
      EXPECT_EQ(world().find(name), walkFor(world().roots(), name)) << "after " << step << ", finding " << name;
  }

  testsupport::TempFolder temp;
  plat::Engine engine;
};

// Each step changes one thing a lookup depends on; after each, the lookup must give
// exactly what a walk of the whole world gives.
TEST_F(WorldFindTest, FindsWhatTheDepthFirstWalkFindsThroughEveryChange) {
  plat::GameObject& hud = make("Hud");
  plat::GameObject& track = make("Track");
  plat::GameObject& panel = make("Panel", &hud);
  plat::GameObject& deepScore = make("Score", &panel);
  plat::GameObject& laterScore = make("Score", &track);
  plat::GameObject& gateA = make("Gate", &track);
  plat::GameObject& gateB = make("Gate", &track);
  make("Gate", &gateA);
  // Filled in by later steps. The lambdas capture by reference, so they see the value once the
  // creating step has run.
  plat::GameObject* lateRoot = nullptr;
  plat::GameObject* earlyChild = nullptr;

  // The steps build on one another and cannot be reordered: the early child and late root must
  // exist before they are renamed, and no step touches a gate after the one that destroys it. For
  // example, switching off the first Score makes the lookup fall to the one under Track, and
  // switching it back on changes nothing while its parent is still off.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"building", [] {}},
      {"the first switched off", [&] { deepScore.setActive(false); }},
      {"its parent switched off too", [&] { panel.setActive(false); }},
      {"the first switched on, parent still off", [&] { deepScore.setActive(true); }},
      {"the parent switched on", [&] { panel.setActive(true); }},
      {"the first moved after the second", [&] { deepScore.setParent(&track); }},
      {"moved back to the front", [&] { deepScore.setParent(&hud); }},
      {"made a root, at the end of the roots", [&] { deepScore.setParent(nullptr); }},
      {"a new one early in the walk", [&] { earlyChild = &make("Score", &hud); }},
      {"a new root of the name", [&] { lateRoot = &make("Gate"); }},
      {"the first gate switched off, its child with it", [&] { gateA.setActive(false); }},
      {"the second gate destroyed", [&] { world().destroy(gateB); }},
      {"the destroyed one flushed", [&] { world().flushDestroyed(); }},
      {"the first gate on again", [&] { gateA.setActive(true); }},
      {"the first gate destroyed with its child", [&] { world().destroy(gateA); }},
      {"flushed", [&] { world().flushDestroyed(); }},
      {"the early one renamed away", [&] { earlyChild->setName("Renamed"); }},
      {"another renamed to the name", [&] { laterScore.setName("Other"); }},
      {"a root renamed to the name", [&] { lateRoot->setName("Score"); }},
      {"renamed back", [&] { earlyChild->setName("Score"); }},
      {"a gate made inside a gate's place", [&] { make("Gate", &track); }},
      {"everything of the scene destroyed", [&] { world().destroySceneObjects(); }},
  };
  for (const auto& [what, change] : steps) {
    change();
    expectSameAsWalk(what);
  }
}

TEST_F(WorldFindTest, AnAncestorComesBeforeWhatIsBelowIt) {
  plat::GameObject& outer = make("Gate");
  // The inner gate sits two levels down, below a holder with another name, so the lookup has to
  // pass through an object that does not match.
  plat::GameObject& inner = make("Gate", &make("Holder", &outer));
  EXPECT_EQ(world().find("Gate"), &outer);
  outer.setName("Other");
  EXPECT_EQ(world().find("Gate"), &inner);
  // As a root, the inner gate now comes after the outer one, so the renamed outer gate must win
  // again although it took the name later.
  inner.setParent(nullptr);
  outer.setName("Gate");
  EXPECT_EQ(world().find("Gate"), &outer);
}

}  // namespace
