/*
 * Exercises transforms through a live engine: Euler angles in and out, turns about an object's own
 * axes, parent and child placement, and the maths helpers behind them. The conventions pinned here
 * are degrees, forward along +z at rest, and heading times pitch times roll as the order of the
 * product. Several tests go past closeness and compare raw bytes, so any faster path in the
 * conversion from angles must round exactly as the normalised product of three axis turns does.
 * The fixture builds a fresh engine and folder for each test, so object names can repeat between
 * tests.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/core/World.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "support/TestEngine.hpp"

namespace {

constexpr float kEps = 1e-4f;

// Compares component by component, so a failure names the axis that is off. The default tolerance
// suits unit vectors and small angles; larger values pass a wider one.
void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
 protected:
  TransformTest() : engine(testsupport::optionsIn(temp), plat::ComponentRegistry{}) {}
  plat::Transform& make(const char* name, plat::GameObject* parent = nullptr) {
    return engine.world().createObject(name, parent).transform();
  }
  // Must stay declared before the engine: members are built in this order, and the engine's
  // options are made from this folder. Destruction runs the other way, so the engine goes while
  // the folder still exists.
  testsupport::TempFolder temp;
  plat::Engine engine;
};

TEST_F(TransformTest, HeadingNinetyAboutYPointsForwardAlongPlusX) {
  plat::Transform& t = make("plane");
  t.setEulerAngles({0, 90, 0});
  expectNear(t.forward(), {1, 0, 0});
  expectNear(t.eulerAngles(), {0, 90, 0});
}

// The sign convention for pitch: a positive turn about the object's own x axis tips forward
// downwards, so forward.y is -sin(1.7 degrees), about -0.0297, and the heading of 90 stays as it
// was.
TEST_F(TransformTest, PositiveRotationAboutOwnXLowersTheNose) {
  plat::Transform& t = make("plane");
  t.setEulerAngles({0, 90, 0});
  t.rotateSelf({1.7f, 0, 0});
  EXPECT_NEAR(t.eulerAngles().x, 1.7f, kEps);
  EXPECT_LT(t.forward().y, 0.0f);
  EXPECT_NEAR(t.forward().y, -std::sin(glm::radians(1.7f)), kEps);
  EXPECT_NEAR(t.eulerAngles().y, 90.0f, kEps);
}

TEST_F(TransformTest, NoseUpReadsBackInZeroTo360) {
  plat::Transform& t = make("plane");
  t.setEulerAngles({0, 90, 0});
  t.rotateSelf({-20.0f, 0, 0});
  // Angles read back from 0 up to 360, so a pitch of -20 comes out as 340. Code that tests for a
  // raised nose cannot look for a negative number.
  EXPECT_NEAR(t.eulerAngles().x, 340.0f, 1e-3f);
  EXPECT_GT(t.forward().y, 0.0f);
}

TEST_F(TransformTest, EulerAnglesRoundTripInZXYOrder) {
  const glm::vec3 cases[] = {{10, 20, 30}, {350, 90, 0}, {45, 270, 5}, {0, 0, 180}, {80, 10, 300}};
  // The tolerance is wider here because the trip through sines, cosines and their inverses loses
  // several digits on angles of up to 350 degrees.
  for (const auto& e : cases) expectNear(plat::quatToEuler(plat::eulerToQuat(e)), e, 2e-3f);
}

TEST_F(TransformTest, NoTurnIsTheProductOfThreeZeroTurnsToTheBit) {
  const glm::vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  glm::quat turns[3];
  for (int i = 0; i < 3; ++i) turns[i] = glm::angleAxis(0.0f, axes[i]);
  // The rightmost factor acts first: roll, then pitch, then heading. Another order would give
  // other bits, and for mixed angles another rotation.
  const glm::quat product = glm::normalize(turns[1] * turns[0] * turns[2]);
  const glm::quat shortcut = plat::eulerToQuat({0.0f, 0.0f, 0.0f});
  // Bytes are compared because == would take 0 and -0 for equal and hide a difference in sign.
  EXPECT_EQ(std::memcmp(&product, &shortcut, sizeof product), 0);
  // A negative zero is not the shortcut's: it goes the long way and still means no turn.
  const glm::quat negative = plat::eulerToQuat({-0.0f, 0.0f, 0.0f});
  EXPECT_EQ(negative, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(TransformTest, ATurnAboutXAloneIsTheProductOfTheThreeTurnsToTheBit) {
  const auto product = [](const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::normalize(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                          glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
  };
  // The extremes: signed zero, values below the smallest normal float, whole and half turns,
  // numbers so large that neighbouring floats lie more than a turn apart, and infinity, whose sine
  // is NaN.
  std::vector<float> angles = {-0.0f, 1e-42f, -1e-42f, 1e-30f, 180.0f, -180.0f, 360.0f, -360.0f, 540.0f,
                               1e6f,  -3e7f,  1e38f,   -1e38f, std::numeric_limits<float>::infinity()};
  for (float a = -725.0f; a < 725.0f; a += 0.37f) angles.push_back(a);
  for (const float a : angles) {
    SCOPED_TRACE(a);
    const glm::quat expected = product({a, 0.0f, 0.0f});
    const glm::quat got = plat::eulerToQuat({a, 0.0f, 0.0f});
    // NaN has many bit patterns, so here it is enough that both results are NaN.
    if (std::isnan(expected.w)) {
      EXPECT_TRUE(std::isnan(got.w));
      continue;
    }
    EXPECT_EQ(std::memcmp(&expected, &got, sizeof got), 0);
  }
}

// Headings alone (the shadow's turn), pitch and heading without roll (the camera's
// keys), and every other mix of zero and turned axes: the same bits as the full product.
TEST_F(TransformTest, TurnsWithSomeAxesAtZeroAreTheProductOfTheThreeTurnsToTheBit) {
  const auto product = [](const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::normalize(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                          glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
  };
  std::vector<float> angles = {0.0f, -0.0f, 1e-42f, -1e-42f, 90.0f, -90.0f, 180.0f, -180.0f, 360.0f, 1e38f,
                               std::numeric_limits<float>::infinity()};
  for (float a = -725.0f; a < 725.0f; a += 3.7f) angles.push_back(a);
  // Both zeros appear because a shortcut that tests an axis with == 0 also accepts -0, whose sign
  // can survive into the product.
  const float others[] = {0.0f, -0.0f, 33.3f, -271.0f};
  for (const float a : angles)
    for (const float b : others)
      for (const glm::vec3& degrees : {glm::vec3(0.0f, a, 0.0f), glm::vec3(b, a, 0.0f), glm::vec3(0.0f, a, b),
                                       glm::vec3(a, 0.0f, b), glm::vec3(0.0f, 0.0f, a), glm::vec3(a, b, 0.0f)}) {
        SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
        const glm::quat expected = product(degrees);
        const glm::quat got = plat::eulerToQuat(degrees);
        if (std::isnan(expected.w)) {
          EXPECT_TRUE(std::isnan(got.w));
          continue;
        }
        EXPECT_EQ(std::memcmp(&expected, &got, sizeof got), 0);
      }
}

TEST_F(TransformTest, PitchAloneReadsExactlyWhatTheFullAnglesRead) {
  // Unnormalised, near the poles (where heading and roll share an axis) and ordinary.
  const glm::quat cases[] = {plat::eulerToQuat({10, 20, 30}), plat::eulerToQuat({89.999f, 45, 0}),
                             plat::eulerToQuat({270.0f, 0, 10}), plat::eulerToQuat({359.99f, 90, 0}),
                             glm::quat(2.0f, 0.3f, -0.1f, 0.7f), glm::quat(0.0f, 0.0f, 0.0f, 0.0f)};
  // Exact equality also demands a real number from the all-zero quaternion, as NaN never equals
  // itself.
  for (const glm::quat& q : cases) EXPECT_EQ(plat::quatToEulerX(q), plat::quatToEuler(q).x);
  plat::Transform& parent = make("parent");
  plat::Transform& child = make("child", &parent.gameObject());
  parent.setEulerAngles({0, 90, 0});
  child.setLocalEulerAngles({-20, 5, 3});
  EXPECT_EQ(child.eulerAngleX(), child.eulerAngles().x);
}

TEST_F(TransformTest, ChildrenFollowTheirParent) {
  plat::Transform& root = make("root");
  plat::Transform& child = make("child", &root.gameObject());
  child.setLocalPosition({0, 0, 10});
  root.setPosition({100, 5, 0});
  root.setEulerAngles({0, 90, 0});
  // With the parent heading 90, the child's local +z points along world +x: 100 + 10 gives 110.
  expectNear(child.position(), {110, 5, 0});
  child.setPosition({100, 5, 250});
  // Setting a world position solves for the local one. The child is 250 along world +z from its
  // parent, and under a heading of 90 that direction is local -x.
  expectNear(child.localPosition(), {-250, 0, 0}, 1e-3f);
}

TEST_F(TransformTest, ProjectionAndInterpolation) {
  // The dot product 6 over the squared length 4 is 1.5, times (2, 0, 0) gives 3 along x. A zero
  // axis gives the zero vector on the next line, not 0/0.
  expectNear(plat::project({3, 4, 5}, {2, 0, 0}), {3, 0, 0});
  expectNear(plat::project({3, 4, 5}, {0, 0, 0}), {0, 0, 0});
  expectNear(plat::lerp(glm::vec3(0), glm::vec3(10, 20, 30), 0.25f), {2.5f, 5, 7.5f});
  EXPECT_FLOAT_EQ(plat::wrapDegrees(-20.0f), 340.0f);
  // The upper end is excluded: whole turns wrap to 0, not to 360.
  EXPECT_FLOAT_EQ(plat::wrapDegrees(720.0f), 0.0f);
}

}  // namespace
