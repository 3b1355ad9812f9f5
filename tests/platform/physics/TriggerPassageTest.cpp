#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

TEST(TriggerOrderTest, VolumesMetWithinOneStepAreReportedInTheOrderTheyWereMet) {
  PhysicsWorld world;
  // A ball of radius 0.5 that starts inside `behind` and covers 8 units in the next step.
  const auto body = world.addBody(floatingBody({8.0f, 0.0f, 0.0f}));
  const ColliderId ball = world.addCollider(body, capsule(0.5f, 1.0f, CapsuleAxis::X));
  const ColliderId ahead = world.addStaticCollider(at({16.5f, 0, 0}), box({3.5f, 5, 5}));   // x 13 to 20
  const ColliderId thin = world.addStaticCollider(at({10.2f, 0, 0}), box({0.2f, 5, 5}));    // x 10 to 10.4
  const ColliderId behind = world.addStaticCollider(at({7.35f, 0, 0}), box({1.35f, 5, 5}));  // x 6 to 8.7

  TriggerLog log(world);
  log.step();
  log.fly(body, {400.0f, 0.0f, 0.0f}, 1);

  // Left `behind` at 0.15 of the step, met `thin` at 0.19 and left it at 0.36, reached `ahead` at 0.56.
  EXPECT_THAT(log.events(), ElementsAre(entering(1, behind, ball), leaving(2, behind, ball), entering(2, thin, ball),
                                        leaving(2, thin, ball), entering(2, ahead, ball)));
}

TEST(TriggerOrderTest, AVolumeEnteredEarlyInAStepComesBeforeOnesPassedLaterInIt) {
  PhysicsWorld world;
  // The same ball and step: it enters `wide` at 0.06 of the step and ends inside it,
  // having passed `thin` within it from 0.44 to 0.61.
  const auto body = world.addBody(floatingBody({8.0f, 0.0f, 0.0f}));
  const ColliderId ball = world.addCollider(body, capsule(0.5f, 1.0f, CapsuleAxis::X));
  const ColliderId wide = world.addStaticCollider(at({19.5f, 0, 0}), box({10.5f, 5, 5}));  // x 9 to 30
  const ColliderId thin = world.addStaticCollider(at({12.2f, 0, 0}), box({0.2f, 5, 5}));   // x 12 to 12.4

  TriggerLog log(world);
  log.step();
  log.fly(body, {400.0f, 0.0f, 0.0f}, 1);

  EXPECT_THAT(log.events(), ElementsAre(entering(2, wide, ball), entering(2, thin, ball), leaving(2, thin, ball)));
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
