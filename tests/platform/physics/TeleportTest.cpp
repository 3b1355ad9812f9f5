#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TriggerLog.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace {

using namespace physics_test;
using plat::CapsuleAxis;
using plat::ColliderId;
using ::testing::ElementsAre;

// A lane change done in one jump: the body is set from z = 250 to z = 0 between two
// steps while it flies on along +x. The sweep runs from where the body was after the
// last step, (103.2, 0, 250), to where it is after this one, (106.4, 0, 0).
TEST(TeleportTest, AJumpBetweenStepsEntersAndLeavesTheVolumesAlongIt) {
  plat::PhysicsWorld world;
  const auto body = world.addBody(floatingBody({100.0f, 0.0f, 250.0f}));
  const ColliderId plane = world.addCollider(body, capsule(0.5f, 4.0f, CapsuleAxis::X));
  const ColliderId lane250 = world.addStaticCollider(at({100.0f, 0.0f, 250.0f}), box({20.0f, 10.0f, 5.0f}));
  const ColliderId between = world.addStaticCollider(at({104.8f, 0.0f, 125.0f}), box({10.0f, 10.0f, 2.0f}));
  const ColliderId lane0 = world.addStaticCollider(at({103.2f, 0.0f, 0.0f}), box({20.0f, 10.0f, 5.0f}));
  const ColliderId aside = world.addStaticCollider(at({160.0f, 0.0f, 125.0f}), box({2.0f, 10.0f, 2.0f}));
  const ColliderId wholeWay = world.addStaticCollider(at({100.0f, 0.0f, 125.0f}), box({50.0f, 10.0f, 200.0f}));

  TriggerLog log(world);
  log.fly(body, {160.0f, 0.0f, 0.0f}, 1);
  const plat::Pose before = world.pose(body);
  world.setPosition(body, {before.position.x, before.position.y, 0.0f});
  log.fly(body, {160.0f, 0.0f, 0.0f}, 2);

  EXPECT_THAT(log.events(), ElementsAre(entering(1, lane250, plane), entering(1, wholeWay, plane),
                                        leaving(2, lane250, plane), entering(2, between, plane),
                                        leaving(2, between, plane), entering(2, lane0, plane)));
  EXPECT_NEAR(world.pose(body).position.x, 100.0f + 3 * 3.2f, 1e-3f);
  EXPECT_EQ(world.pose(body).position.z, 0.0f);
  (void)aside;
}

}  // namespace
