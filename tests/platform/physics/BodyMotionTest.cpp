/*
 * Steps a physics world by hand and checks how bodies move: gravity, forces, damping, set
 * rotations, landing on solids and handles to removed bodies. Each step updates velocity first and
 * then moves the body by the new velocity, so the expected values are sums over steps and not the
 * smooth formulas. The step length comes from the shared helpers and works out at 0.02 s in the
 * figures used here. Where colliders matter, a log does the stepping and gathers trigger events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "TriggerLog.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace {

using namespace physics_test;
using plat::CapsuleAxis;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

void stepTimes(plat::PhysicsWorld& world, int steps) {
  for (int i = 0; i < steps; ++i) world.step(kStep);
}

TEST(BodyMotionTest, GravitySwitchedOnMidFlightGivesAFreeFall) {
  plat::PhysicsWorld world;
  const auto body = world.addBody(floatingBody({0.0f, 100.0f, 0.0f}));
  world.addCollider(body, capsule(0.5f, 4.0f, CapsuleAxis::X));
  world.setVelocity(body, {160.0f, 0.0f, 0.0f});
  stepTimes(world, 10);
  // Exactly equal, not near: without gravity nothing may touch the height.
  EXPECT_EQ(world.pose(body).position.y, 100.0f);

  world.setUseGravity(body, true);
  EXPECT_TRUE(world.usesGravity(body));
  constexpr int kFalling = 25;
  stepTimes(world, kFalling);

  // Velocity first, then position, each step: v = g t, and the drop is g dt^2 n(n+1)/2.
  const float t = kFalling * kStep;
  EXPECT_NEAR(world.velocity(body).y, -9.81f * t, 1e-3f);
  // The sum over 25 steps gives a drop of about 1.275, where the smooth formula would give 1.226;
  // the tolerance is tight enough to tell them apart.
  EXPECT_NEAR(world.pose(body).position.y, 100.0f - 9.81f * kStep * kStep * kFalling * (kFalling + 1) / 2, 2e-3f);
  EXPECT_NEAR(world.velocity(body).x, 160.0f, 1e-4f);
  // Counts all 35 steps, the 10 before gravity was switched on included: 160 times 0.7 s is 112.
  EXPECT_NEAR(world.pose(body).position.x, 160.0f * kStep * 35, 1e-2f);
}

TEST(BodyMotionTest, WorldGravityReachesTheBodiesThatUseIt) {
  plat::PhysicsWorld world;
  const auto falling = world.addBody(plat::BodyDesc{});
  const auto floating = world.addBody(floatingBody({0.0f, 0.0f, 0.0f}));
  // Set after the bodies were added, so the new gravity must reach bodies that already exist. One
  // step at -20 gives -0.4.
  world.setGravity({0.0f, -20.0f, 0.0f});
  world.step(kStep);
  EXPECT_NEAR(world.velocity(falling).y, -0.4f, 1e-5f);
  EXPECT_EQ(world.velocity(floating).y, 0.0f);

  world.setUseGravity(floating, true);
  world.step(kStep);
  // Its first step under gravity, so it has -0.4 while the other body is already at -0.8.
  EXPECT_NEAR(world.velocity(floating).y, -0.4f, 1e-5f);
  world.setUseGravity(falling, false);
  world.step(kStep);
  // Switching gravity off ends the acceleration but keeps the speed gained, so the value of two
  // steps remains.
  EXPECT_NEAR(world.velocity(falling).y, -0.8f, 1e-5f);
}

TEST(BodyMotionTest, AForceActsOverTheNextStepOnly) {
  plat::PhysicsWorld world;
  plat::BodyDesc desc = floatingBody({0.0f, 0.0f, 0.0f});
  desc.mass = 2.0f;
  const auto body = world.addBody(desc);
  world.addForce(body, {0.0f, 0.0f, 100.0f});
  world.step(kStep);
  // 100 over a mass of 2 for 0.02 s gives a speed of 1. The second step must leave it there: the
  // force is used up, and only the position goes on.
  EXPECT_NEAR(world.velocity(body).z, 100.0f / 2.0f * kStep, 1e-6f);
  EXPECT_NEAR(world.pose(body).position.z, 1.0f * kStep, 1e-6f);
  world.step(kStep);
  EXPECT_NEAR(world.velocity(body).z, 1.0f, 1e-6f);
  EXPECT_NEAR(world.pose(body).position.z, 2.0f * kStep, 1e-6f);
}

TEST(BodyMotionTest, AForceAddedBeforeAVelocityIsSetActsOnTheNewVelocity) {
  // The water crash: a downward push of 2500, then the slide velocity, in one handler.
  plat::PhysicsWorld world;
  plat::BodyDesc desc = floatingBody({0.0f, 0.0f, 0.0f});
  desc.mass = 2.0f;
  const auto body = world.addBody(desc);
  world.setVelocity(body, {160.0f, -30.0f, 0.0f});
  world.addForce(body, {0.0f, -2500.0f, 0.0f});
  // Replaces the velocity but must leave the waiting force alone. The -30 is lost, and the step
  // adds -25 to the new -10, which gives -35.
  world.setVelocity(body, {72.0f, -10.0f, 0.0f});
  world.step(kStep);
  EXPECT_NEAR(world.velocity(body).x, 72.0f, 1e-4f);
  EXPECT_NEAR(world.velocity(body).y, -10.0f - 2500.0f / 2.0f * kStep, 1e-4f);
  world.step(kStep);
  EXPECT_NEAR(world.velocity(body).y, -35.0f, 1e-4f);
}

TEST(BodyMotionTest, LinearDampingTakesItsFractionOfTheVelocityPerSecond) {
  plat::PhysicsWorld world;
  plat::BodyDesc desc = floatingBody({0.0f, 0.0f, 0.0f});
  desc.linearDamping = 0.5f;
  const auto body = world.addBody(desc);
  world.setVelocity(body, {100.0f, 0.0f, 0.0f});
  stepTimes(world, 50);
  // Damping of 0.5 leaves half the speed after one second of 50 steps. Taking 0.5 times the step
  // length off at each step would leave about 60.5 instead, so the loss per step has to compound
  // to the stated fraction.
  EXPECT_NEAR(world.velocity(body).x, 50.0f, 0.01f);
}

TEST(BodyMotionTest, AFrozenBodyKeepsTheRotationItIsGivenAndItsCollidersTurnWithIt) {
  plat::PhysicsWorld world;
  const auto body = world.addBody(floatingBody({0.0f, 0.0f, 0.0f}));
  const auto rod = world.addCollider(body, capsule(0.5f, 10.0f, CapsuleAxis::X));
  // Spans z from 3.5 to 4.5. The rod lies along x and reaches only 0.5 in z, so they are apart
  // until the quarter turn swings its 5 units of half length onto z.
  const auto beside = world.addStaticCollider(at({0.0f, 0.0f, 4.0f}), box({1.0f, 1.0f, 0.5f}));
  TriggerLog log(world);
  log.step();
  EXPECT_THAT(log.events(), IsEmpty());

  const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  world.setRotation(body, quarterTurn);
  log.step();
  log.step();
  const glm::quat after = world.pose(body).rotation;
  // The absolute value is needed because a quaternion and its negative are the same rotation.
  EXPECT_NEAR(std::abs(glm::dot(after, quarterTurn)), 1.0f, 1e-6f);
  EXPECT_EQ(world.pose(body).position, glm::vec3(0.0f));
  // One event from two steps: entering is reported once and not repeated while the overlap lasts.
  EXPECT_THAT(log.events(), ElementsAre(entering(2, beside, rod)));
}

// The parameter says whether the falling collider is a trigger; the suite runs once with each
// value.
class SolidityTest : public ::testing::TestWithParam<bool> {};

TEST_P(SolidityTest, ASolidColliderLandsOnAStaticSolidAndATriggerFallsThrough) {
  const bool isTrigger = GetParam();
  plat::PhysicsWorld world;
  world.addStaticCollider(at({0.0f, 0.0f, 0.0f}), box({10.0f, 1.0f, 10.0f}, false));  // top at y = 1
  plat::BodyDesc desc;
  desc.pose.position = {0.0f, 3.0f, 0.0f};
  const auto body = world.addBody(desc);
  world.addCollider(body, capsule(0.5f, 2.0f, CapsuleAxis::Y, isTrigger));  // bottom at y = 2
  TriggerLog log(world);
  // Two seconds, enough to land and settle, or to fall almost 20 units if nothing stops it.
  for (int i = 0; i < 100; ++i) log.step();

  if (isTrigger) {
    EXPECT_LT(world.pose(body).position.y, -1.0f);
  } else {
    // The capsule's lower end is 1 below its centre, so resting on the top at y = 1 puts the body
    // at 2.
    EXPECT_NEAR(world.pose(body).position.y, 2.0f, 0.1f);
    EXPECT_NEAR(world.velocity(body).y, 0.0f, 0.1f);
  }
  // Holds for both values: neither landing on the static solid nor falling through it is logged as
  // a trigger event.
  EXPECT_THAT(log.events(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SolidOrTrigger, SolidityTest, ::testing::Bool());

// A handle to a removed body stays harmless to use: setters and forces do nothing, and reads give
// zero vectors and false instead of the values just passed in.
TEST(BodyMotionTest, StaleBodyHandlesReadAsDefaults) {
  plat::PhysicsWorld world;
  const auto body = world.addBody(plat::BodyDesc{});
  world.removeBody(body);
  world.setVelocity(body, {1.0f, 2.0f, 3.0f});
  world.addForce(body, {1.0f, 2.0f, 3.0f});
  world.setPosition(body, {1.0f, 2.0f, 3.0f});
  world.step(kStep);
  EXPECT_FALSE(world.contains(body));
  EXPECT_EQ(world.velocity(body), glm::vec3(0.0f));
  EXPECT_EQ(world.pose(body).position, glm::vec3(0.0f));
  EXPECT_FALSE(world.usesGravity(body));
}

}  // namespace
