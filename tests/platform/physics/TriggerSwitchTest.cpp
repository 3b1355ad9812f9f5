#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TriggerLog.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace {

using namespace physics_test;
using plat::CapsuleAxis;
using plat::ColliderId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A capsule flying along +x at 160 u/s through a 10-unit gate volume at x = 20:
// the nose gets in during step 5 (x 12.8 to 16), the tail out during step 9 (x 25.6 to 28.8).
class TriggerSwitchTest : public ::testing::Test {
 protected:
  void fly(int steps) { log.fly(body, {160.0f, 0.0f, 0.0f}, steps); }

  plat::PhysicsWorld world;
  plat::BodyId body = world.addBody(floatingBody({0.0f, 0.0f, 0.0f}));
  ColliderId plane = world.addCollider(body, capsule(0.5f, 4.0f, CapsuleAxis::X));
  ColliderId gate = world.addStaticCollider(at({20.0f, 0.0f, 0.0f}), box({5.0f, 10.0f, 10.0f}));
  TriggerLog log{world};
};

TEST_F(TriggerSwitchTest, AVolumeSwitchedOffReportsNothing) {
  world.setColliderEnabled(gate, false);
  plat::ColliderDesc hidden = box({5.0f, 10.0f, 10.0f});
  hidden.enabled = false;
  world.addStaticCollider(at({40.0f, 0.0f, 0.0f}), hidden);
  fly(20);
  EXPECT_THAT(log.events(), IsEmpty());
  EXPECT_FALSE(world.colliderEnabled(gate));
}

TEST_F(TriggerSwitchTest, SwitchingOffInsideGivesNoExitAndSwitchingOnInsideGivesAnEnter) {
  fly(7);
  world.setColliderEnabled(gate, false);
  fly(1);
  // Back on with the tail still inside; during step 9 the tail leaves, so both come at once.
  world.setColliderEnabled(gate, true);
  fly(4);
  EXPECT_THAT(log.events(), ElementsAre(entering(5, gate, plane), entering(9, gate, plane), leaving(9, gate, plane)));
}

TEST_F(TriggerSwitchTest, SwitchingOnWhileStillInsideGivesTheEnterOnTheNextStep) {
  world.setColliderEnabled(gate, false);
  fly(7);
  world.setColliderEnabled(gate, true);
  fly(3);
  EXPECT_THAT(log.events(), ElementsAre(entering(8, gate, plane), leaving(9, gate, plane)));
}

TEST_F(TriggerSwitchTest, ARemovedOrSwitchedOffBodyColliderLeavesSilently) {
  const ColliderId wing = world.addCollider(body, box({1.0f, 1.0f, 1.0f}, false));
  fly(7);
  world.removeCollider(plane);
  world.setColliderEnabled(wing, false);
  fly(5);
  EXPECT_THAT(log.events(), ElementsAre(entering(5, gate, plane), entering(5, gate, wing)));
  EXPECT_FALSE(world.contains(plane));
}

TEST_F(TriggerSwitchTest, RemovingTheBodyOrTheVolumeInsideGivesNoExit) {
  const auto other = world.addBody(floatingBody({-1.0f, 5.0f, 0.0f}));
  const ColliderId second = world.addCollider(other, capsule(0.5f, 4.0f, CapsuleAxis::X));
  for (int i = 0; i < 7; ++i) {
    world.setVelocity(other, {160.0f, 0.0f, 0.0f});
    fly(1);
  }
  world.removeBody(body);
  world.removeCollider(gate);
  for (int i = 0; i < 5; ++i) {
    world.setVelocity(other, {160.0f, 0.0f, 0.0f});
    log.step();
  }
  EXPECT_THAT(log.events(), ElementsAre(entering(5, gate, plane), entering(5, gate, second)));
  EXPECT_FALSE(world.contains(body));
  EXPECT_FALSE(world.contains(plane));
}

TEST_F(TriggerSwitchTest, StaleHandlesAreIgnored) {
  world.removeCollider(gate);
  const ColliderId reused = world.addStaticCollider(at({20.0f, 0.0f, 0.0f}), box({5.0f, 10.0f, 10.0f}));
  ASSERT_EQ(reused.index, gate.index);
  world.setColliderEnabled(gate, false);
  world.removeCollider(gate);
  world.removeBody(plat::BodyId{});
  EXPECT_TRUE(world.colliderEnabled(reused));
  EXPECT_FALSE(world.contains(gate));
  EXPECT_FALSE(world.addCollider(plat::BodyId{7, 3}, box({1.0f, 1.0f, 1.0f})).valid());
  fly(10);
  EXPECT_THAT(log.events(), ElementsAre(entering(5, reused, plane), leaving(9, reused, plane)));
}

TEST_F(TriggerSwitchTest, AVolumePlacedOntoAColliderIsEnteredAndMovedAwayIsLeft) {
  fly(1);  // x 3.2: nose at 5.2
  world.setStaticPose(gate, at({6.0f, 0.0f, 0.0f}));
  log.step();
  world.setStaticPose(gate, at({60.0f, 0.0f, 0.0f}));
  log.step();
  EXPECT_THAT(log.events(), ElementsAre(entering(2, gate, plane), leaving(3, gate, plane)));
}

TEST_F(TriggerSwitchTest, AVolumeTurnedAwayFromAColliderInsideItIsLeft) {
  // A slab along the world axes round the capsule at rest (x -2 to 2, y and z -0.5 to 0.5),
  // then turned a quarter about x so that it lies above it (y 0.9 to 2.1), and back.
  const ColliderId slab = world.addStaticCollider(at({0.0f, 1.5f, 0.0f}), box({3.0f, 2.2f, 0.6f}));
  const glm::quat quarter{0.70710678f, 0.70710678f, 0.0f, 0.0f};
  log.step();
  world.setStaticPose(slab, plat::Pose{{0.0f, 1.5f, 0.0f}, quarter});
  log.step();
  world.setStaticPose(slab, at({0.0f, 1.5f, 0.0f}));
  log.step();
  EXPECT_THAT(log.events(), ElementsAre(entering(1, slab, plane), leaving(2, slab, plane), entering(3, slab, plane)));
}

TEST_F(TriggerSwitchTest, ATurnedBoxWhoseBoundsAloneMeetTheColliderIsNotEntered) {
  // A slab 0.6 thick turned an eighth about z, 0.19 clear of the capsule at rest though
  // its bounds reach over it, and the capsule's centre within its extents were it not
  // turned; then placed unturned round the capsule's centre.
  const ColliderId slab = world.addStaticCollider(
      plat::Pose{{2.9f, 0.0f, 0.0f}, glm::quat{0.92387953f, 0.0f, 0.0f, 0.38268343f}}, box({3.0f, 0.3f, 3.0f}));
  log.step();
  world.setStaticPose(slab, at({2.9f, 0.0f, 0.0f}));
  log.step();
  EXPECT_THAT(log.events(), ElementsAre(entering(2, slab, plane)));
}

}  // namespace
