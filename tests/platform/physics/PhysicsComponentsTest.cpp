/*
 * Checks the physics components from the scene down to Bullet: a course written as JSON is loaded
 * into an engine and run frame by frame, while components on its objects write the trigger events
 * they hear into one list. The fixture owns that list and points a global at it, since the
 * components are made by name from the scene and are not handed it. Each test loads the course
 * first, then changes speeds, forces or volumes, and reads the list, the body's motion or the
 * count of Bullet's allocations.
 */
#include <gtest/gtest.h>
#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsComponents.hpp"
#include "platform/physics/RigidBody.hpp"
#include "support/TestEngine.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/SceneManager.hpp"

namespace {

// Must point at a live list whenever an Ear can hear an event, as note() writes straight through
// it.
std::vector<std::string>* heard = nullptr;

// Writes down every trigger event its object hears, with the other side's name.
class Ear : public plat::Behaviour {
 public:
  void onTriggerEnter(plat::Collider& other) override { note("enter", other); }
  void onTriggerExit(plat::Collider& other) override { note("exit", other); }

 private:
  void note(const char* what, plat::Collider& other) {
    // The listener comes first and the other collider's object last, so "Thin:enter:Corpo" was
    // heard by Thin.
    heard->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
  }
};

// Flies its body forward every frame, as the game's aeroplane does.
class Flyer : public plat::Behaviour {
 public:
  float speed = 160.0f;
  // Overwrites the velocity every frame, so a test that wants the body still or moved by forces
  // must zero the speed or disable this component.
  void update() override { gameObject().getComponent<plat::RigidBody>()->setVelocity({speed, 0, 0}); }
};

plat::ComponentRegistry registry() {
  plat::ComponentRegistry r;
  plat::registerPhysicsComponents(r);
  r.add<Ear>("Ear");
  r.add<Flyer>("Flyer").field("speed", &Flyer::speed);
  return r;
}

// Body and collider sit on different objects, Aviao and its child Corpo, and both listen. The
// capsule lies along z and flies along x, so its side leads by the radius, 2. Thin spans x = 99 to
// 101, Hidden 195 to 205.
const char* kCourse = R"({"name": "Course", "objects": [
  {"name": "Aviao", "position": [0, 50, 0], "components": [
      {"type": "RigidBody", "useGravity": false}, {"type": "Flyer", "speed": 560}, {"type": "Ear"}],
   "children": [{"name": "Corpo", "tag": "Player", "components": [
      {"type": "CapsuleCollider", "radius": 2, "height": 12, "direction": 2}, {"type": "Ear"}]}]},
  {"name": "Gate", "children": [
    {"name": "Thin", "position": [100, 50, 0], "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [2, 60, 60]}, {"type": "Ear"}]},
    {"name": "Hidden", "active": false, "position": [200, 50, 0], "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [10, 60, 60]}, {"type": "Ear"}]}]}
]})";

class PhysicsComponentsTest : public ::testing::Test {
 protected:
  // The engine takes its options from temp, so temp must be declared before it. The course only
  // has to be on disk by the time a test loads it.
  PhysicsComponentsTest() : engine(testsupport::optionsIn(temp), registry()) {
    heard = &log;
    temp.write("scenes/Course.json", kCourse);
  }
  ~PhysicsComponentsTest() override { heard = nullptr; }
  testsupport::TempFolder temp;
  std::vector<std::string> log;
  plat::Engine engine;
};

TEST_F(PhysicsComponentsTest, ABodyFlyingThroughAThinVolumeIsHeardOnceEachWayByEveryObjectConcerned) {
  ASSERT_TRUE(engine.scenes().loadNow("Course"));
  // 560 u/s over 0.02 s steps: 11.2 units a step against a 2-unit volume.
  for (int i = 0; i < 25; ++i) engine.frame(0.02);
  // The capsule overlaps the volume only while its centre is between x = 97 and 103, 6 units, less
  // than one step's travel, so looking only at where steps end could miss it.
  const std::vector<std::string> expected = {
      "Thin:enter:Corpo", "Corpo:enter:Thin", "Aviao:enter:Thin",
      "Thin:exit:Corpo",  "Corpo:exit:Thin",  "Aviao:exit:Thin",
  };
  EXPECT_EQ(log, expected) << "and nothing from the hidden volume at x = 200";
  // 25 steps of 11.2 make 280. Being past 250 shows the body did cross the hidden volume's place,
  // so its silence means something.
  EXPECT_GT(engine.world().find("Aviao")->transform().position().x, 250.0f);
}

TEST_F(PhysicsComponentsTest, HidingAVolumeWhileInsideGivesNoExitAndShowingItAgainGivesAnEnter) {
  ASSERT_TRUE(engine.scenes().loadNow("Course"));
  plat::GameObject* hidden = engine.world().findByPath("Gate/Hidden");
  // The aeroplane is parked inside the hidden volume.
  engine.world().find("Aviao")->getComponent<Flyer>()->speed = 0.0f;
  engine.world().find("Aviao")->transform().setPosition({200, 50, 0});
  engine.frame(0.02);
  // Drops anything heard on the jump from x = 0 to 200, whose path crosses the thin volume.
  log.clear();
  hidden->setActive(true);
  engine.frame(0.02);
  engine.frame(0.02);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "Hidden:enter:Corpo");
  log.clear();
  hidden->setActive(false);
  for (int i = 0; i < 5; ++i) engine.frame(0.02);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsComponentsTest, GravitySwitchedOnMidFlightAndAOneStepForce) {
  ASSERT_TRUE(engine.scenes().loadNow("Course"));
  plat::GameObject* plane = engine.world().find("Aviao");
  // Left enabled, it would set the velocity again each frame and undo both gravity and the force.
  plane->getComponent<Flyer>()->setEnabled(false);
  auto* body = plane->getComponent<plat::RigidBody>();
  body->setVelocity({0, 0, 0});
  engine.frame(0.02);
  const float y0 = plane->transform().position().y;
  body->setUseGravity(true);
  for (int i = 0; i < 50; ++i) engine.frame(0.02);  // one second
  EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);
  // Stepping adds a little to the exact fall of 4.905: with velocity updated before position, 9.81
  // * 0.02 * 0.02 * (1 + 2 + ... + 50) is about 5.0, well within the 0.3 allowed.
  EXPECT_NEAR(plane->transform().position().y, y0 - 0.5f * 9.81f, 0.3f);

  body->setUseGravity(false);
  body->setVelocity({0, 0, 0});
  body->addForce({0, -2500, 0});
  engine.frame(0.02);
  // A second frame shows the force is dropped after one step: kept, it would give -100 instead of
  // -50.
  engine.frame(0.02);
  EXPECT_NEAR(body->velocity().y, -2500.0f * 0.02f, 0.01f) << "mass 1, one step of force";
}

// Counts Bullet's own allocations (its objects and shapes, broadphase nodes) while alive.
class BulletAllocations {
 public:
  BulletAllocations() {
    count_ = 0;
    // Bullet's default allocator also rests on malloc and free, so a block made before the switch
    // can be freed during it, and the reverse. The null pointers in the destructor bring the
    // defaults back.
    btAlignedAllocSetCustom(&counted, &std::free);
  }
  ~BulletAllocations() { btAlignedAllocSetCustom(nullptr, nullptr); }
  BulletAllocations(const BulletAllocations&) = delete;
  BulletAllocations& operator=(const BulletAllocations&) = delete;
  int count() const { return count_; }

 private:
  static void* counted(std::size_t size) {
    ++count_;
    return std::malloc(size);
  }
  // Static because Bullet takes a plain function with no object to count in; hence one counter at
  // a time, set to zero by each new one.
  static inline int count_ = 0;
};

TEST_F(PhysicsComponentsTest, AVolumeSwitchedOffAndOnKeepsItsPhysicsObjectsUnlessItChangedMeanwhile) {
  struct SwitchCase {
    const char* what;
    std::function<void(plat::GameObject&)> changeWhileOff;
    bool rebuilt;
    float heardNear;  // where the aeroplane enters the volume, along x
  };
  const std::vector<SwitchCase> cases = {
      {"unchanged", [](plat::GameObject&) {}, false, 99.0f},
      {"moved on", [](plat::GameObject& o) { o.transform().setPosition({140, 50, 0}); }, true, 139.0f},
      {"made thicker", [](plat::GameObject& o) { o.getComponent<plat::BoxCollider>()->size = {40, 60, 60}; }, true,
       80.0f},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(engine.scenes().loadNow("Course"));
    plat::GameObject* plane = engine.world().find("Aviao");
    plat::GameObject* thin = engine.world().findByPath("Gate/Thin");
    auto* volume = thin->getComponent<plat::BoxCollider>();
    // At 2 units a step, the ten frames before the change bring the plane only to about x = 20,
    // short of the nearest face tried, 80.
    plane->getComponent<Flyer>()->speed = 100.0f;
    // Bullet's broadphase settles the new volumes into its tree of static ones over the first steps.
    for (int i = 0; i < 4; ++i) engine.frame(0.02);
    const plat::ColliderId before = volume->id();
    {
      BulletAllocations bullet;
      for (int i = 0; i < 3; ++i) {
        thin->setActive(false);
        engine.frame(0.02);
        thin->setActive(true);
        engine.frame(0.02);
      }
      EXPECT_EQ(bullet.count(), 0) << "switching a volume off and on allocates nothing";
    }
    EXPECT_EQ(volume->id(), before);

    thin->setActive(false);
    c.changeWhileOff(*thin);
    thin->setActive(true);
    // No frame has run since the change, so the id must already tell whether the volume was
    // rebuilt.
    EXPECT_EQ(volume->id() != before, c.rebuilt);
    log.clear();
    // Stays -1 if the enter is never heard, which then fails the check on the place below.
    float enteredAt = -1.0f;
    for (int i = 0; i < 100 && enteredAt < 0.0f; ++i) {
      engine.frame(0.02);
      if (!log.empty() && log.front() == "Thin:enter:Corpo") enteredAt = plane->transform().position().x;
    }
    // The capsule's side (its radius ahead) meets the volume within a step of its near face.
    EXPECT_NEAR(enteredAt + 2.0f, c.heardNear, 2.5f);
  }
}

TEST_F(PhysicsComponentsTest, ANewCoursesFirstStepsAllocateNothingInBullet) {
  // A new world each time: what Bullet grows into must be made again with each course.
  for (int course = 0; course < 2; ++course) {
    SCOPED_TRACE(course);
    ASSERT_TRUE(engine.scenes().loadNow("Course"));
    // The scene's own frame builds and settles it, with no step yet (as a race's
    // opening frames have none); the steps that follow are play.
    engine.frame(0.0);
    log.clear();
    {
      BulletAllocations bullet;
      for (int i = 0; i < 25; ++i) engine.frame(0.02);
      EXPECT_EQ(bullet.count(), 0) << "the body leaves the resting objects, meets the volume, the solver runs";
    }
    // One enter and one exit for each of three listeners: Thin, Corpo and Aviao. Without them a
    // count of zero could mean that nothing was met.
    EXPECT_EQ(log.size(), 6u) << "the thin volume heard both ways";
  }
}

}  // namespace
