#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "platform/physics/PhysicsWorld.hpp"
#include "TriggerLog.hpp"

namespace {

using namespace physics_test;
using plat::CapsuleAxis;
using plat::ColliderId;
using plat::PhysicsWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The aeroplane's capsule: 4 units from tip to tip along the flight.
constexpr float kRadius = 0.5f;
constexpr float kLength = 4.0f;
constexpr float kStartX = 0.25f;
constexpr float kGateX = 60.0f;

// The first step after which x0 + step * travel lies beyond `boundary`.
int stepCrossing(float boundary, float travel) { return static_cast<int>(std::floor((boundary - kStartX) / travel)) + 1; }

struct Passage {
  float thickness;
  float speed;
  bool capsuleIsTrigger;
};

std::string describe(const Passage& p) {
  return "Box" + std::to_string(static_cast<int>(p.thickness)) + "At" + std::to_string(static_cast<int>(p.speed)) +
         (p.capsuleIsTrigger ? "TriggerCapsule" : "SolidCapsule");
}
void PrintTo(const Passage& p, std::ostream* out) { *out << describe(p); }
std::string passageName(const ::testing::TestParamInfo<Passage>& info) { return describe(info.param); }

class TriggerPassageTest : public ::testing::TestWithParam<Passage> {};

TEST_P(TriggerPassageTest, OneEnterAndOneExitInTheStepsTheGeometryGives) {
  const Passage p = GetParam();
  PhysicsWorld world;
  const auto body = world.addBody(floatingBody({kStartX, 0.0f, 0.0f}));
  const ColliderId plane = world.addCollider(body, capsule(kRadius, kLength, CapsuleAxis::X, p.capsuleIsTrigger));
  const ColliderId gate = world.addStaticCollider(at({kGateX, 0.0f, 0.0f}), box({p.thickness / 2, 20.0f, 20.0f}));

  // The nose reaches the near face in one step and the tail clears the far face in another;
  // at 560 u/s a 2-unit box is passed within a single step.
  const float travel = p.speed * kStep;
  const int enterStep = stepCrossing(kGateX - p.thickness / 2 - kLength / 2, travel);
  const int exitStep = stepCrossing(kGateX + p.thickness / 2 + kLength / 2, travel);

  TriggerLog log(world);
  log.fly(body, {p.speed, 0.0f, 0.0f}, exitStep + 5);

  EXPECT_THAT(log.events(), ElementsAre(entering(enterStep, gate, plane), leaving(exitStep, gate, plane)));
}

INSTANTIATE_TEST_SUITE_P(GateThicknessAndSpeed, TriggerPassageTest,
                         ::testing::Values(Passage{2, 160, false}, Passage{10, 160, false}, Passage{40, 160, false},
                                           Passage{2, 560, false}, Passage{10, 560, false}, Passage{40, 560, false},
                                           Passage{2, 560, true}, Passage{40, 160, true}),
                         passageName);

// A ball of radius 0.5 at x = 8 covers 8 units in its second step, through box volumes
// along x (each given by its low and high x); the events must come in the order met.
TEST(TriggerOrderTest, VolumesMetWithinOneStepAreReportedInTheOrderTheyWereMet) {
  struct Met {
    int step;
    bool enter;
    int volume;
  };
  const struct {
    const char* course;
    std::vector<glm::vec2> volumes;
    std::vector<Met> expected;
  } cases[] = {
      // Starts inside `behind` (0); leaves it at 0.15 of the step, meets `thin` (1) at 0.19
      // and leaves it at 0.36, reaches `ahead` (2) at 0.56.
      {"behind, thin, ahead",
       {{6.0f, 8.7f}, {10.0f, 10.4f}, {13.0f, 20.0f}},
       {{1, true, 0}, {2, false, 0}, {2, true, 1}, {2, false, 1}, {2, true, 2}}},
      // Enters `wide` (0) at 0.06 and ends inside it, having passed `thin` (1) within it
      // from 0.44 to 0.61.
      {"thin within wide", {{9.0f, 30.0f}, {12.0f, 12.4f}}, {{2, true, 0}, {2, true, 1}, {2, false, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.course);
    PhysicsWorld world;
    const auto body = world.addBody(floatingBody({8.0f, 0.0f, 0.0f}));
    const ColliderId ball = world.addCollider(body, capsule(0.5f, 1.0f, CapsuleAxis::X));
    std::vector<ColliderId> volumes;
    for (const glm::vec2& x : c.volumes)
      volumes.push_back(
          world.addStaticCollider(at({(x.x + x.y) / 2.0f, 0, 0}), box({(x.y - x.x) / 2.0f, 5, 5})));
    std::vector<LoggedEvent> expected;
    for (const Met& m : c.expected)
      expected.push_back(m.enter ? entering(m.step, volumes[m.volume], ball) : leaving(m.step, volumes[m.volume], ball));

    TriggerLog log(world);
    log.step();
    log.fly(body, {400.0f, 0.0f, 0.0f}, 1);
    EXPECT_EQ(log.events(), expected);
  }
}

class MovingTriggerTest : public ::testing::TestWithParam<bool> {};

TEST_P(MovingTriggerTest, ATriggerOnABodyReportsTheCollidersItPasses) {
  const bool restingIsTrigger = GetParam();
  PhysicsWorld world;
  const auto resting = world.addBody(floatingBody({30.0f, 0.0f, 0.0f}));
  const ColliderId restingCapsule = world.addCollider(resting, capsule(kRadius, kLength, CapsuleAxis::X, restingIsTrigger));
  const auto carrier = world.addBody(floatingBody({kStartX, 0.0f, 0.0f}));
  const ColliderId sweeper = world.addCollider(carrier, box({1.0f, 3.0f, 3.0f}));

  // The box's front face (x + 1) meets the capsule's tail (28); its back face (x - 1) clears the nose (32).
  const int enterStep = stepCrossing(28.0f - 1.0f, 160 * kStep);
  const int exitStep = stepCrossing(32.0f + 1.0f, 160 * kStep);
  TriggerLog log(world);
  log.fly(carrier, {160.0f, 0.0f, 0.0f}, exitStep + 3);

  // One event per change, whichever side is judged when both are triggers.
  ASSERT_EQ(log.events().size(), 2u);
  for (const LoggedEvent& e : log.events()) {
    EXPECT_TRUE((e.trigger == sweeper && e.other == restingCapsule) ||
                (restingIsTrigger && e.trigger == restingCapsule && e.other == sweeper))
        << e;
  }
  EXPECT_EQ(log.events()[0].phase, plat::TriggerPhase::Enter);
  EXPECT_EQ(log.events()[0].step, enterStep);
  EXPECT_EQ(log.events()[1].phase, plat::TriggerPhase::Exit);
  EXPECT_EQ(log.events()[1].step, exitStep);
}

INSTANTIATE_TEST_SUITE_P(RestingSolidOrTrigger, MovingTriggerTest, ::testing::Bool());

TEST(TriggerOrderTest, CollidersOfOneBodyDoNotTriggerEachOther) {
  PhysicsWorld world;
  const auto body = world.addBody(floatingBody({0.0f, 0.0f, 0.0f}));
  world.addCollider(body, capsule(kRadius, kLength, CapsuleAxis::X));
  world.addCollider(body, box({3.0f, 3.0f, 3.0f}));
  TriggerLog log(world);
  log.fly(body, {160.0f, 0.0f, 0.0f}, 5);
  EXPECT_THAT(log.events(), IsEmpty());
}

}  // namespace
