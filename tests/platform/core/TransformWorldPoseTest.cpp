/*
 * Checks that the world pose read in one go matches, bit for bit, the matrix and the rotation read
 * separately. A chain of three transforms is given awkward positions, turns and scales, then
 * compared at each depth, and once more after only the root has turned.
 */
#include <cstring>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/World.hpp"
#include "platform/core/WorldPose.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "support/TestEngine.hpp"

namespace {

// Stricter than ==: it tells 0 from -0 and accepts NaN with equal bits. T must have no padding, as
// stray bytes there would count as a difference.
template <typename T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class TransformWorldPoseTest : public ::testing::Test {
 protected:
  TransformWorldPoseTest() : engine(testsupport::optionsIn(temp), plat::ComponentRegistry{}) {}
  plat::Transform& make(const char* name, plat::GameObject* parent = nullptr) {
    return engine.world().createObject(name, parent).transform();
  }
  void expectSameAsSeparateReadOuts(const plat::Transform& t) {
    const plat::WorldPose pose = t.worldPose();
    EXPECT_TRUE(sameBits(pose.toWorld, t.localToWorld()));
    EXPECT_TRUE(sameBits(pose.rotation, t.rotation()));
  }
  testsupport::TempFolder temp;
  plat::Engine engine;
};

// Particles leave from the pose read in one walk: it must be the very floats the
// separate read-outs give, at every depth and after any ancestor moves.
TEST_F(TransformWorldPoseTest, GivesTheSameFloatsAsLocalToWorldAndRotation) {
  plat::Transform& root = make("root");
  plat::Transform& middle = make("middle", &root.gameObject());
  plat::Transform& leaf = make("leaf", &middle.gameObject());
  // First with nothing set, so the untouched chain is covered too.
  expectSameAsSeparateReadOuts(leaf);

  root.setLocalPosition({-600.0f, 40.0f, 250.0f});
  root.setLocalRotation(plat::eulerToQuat({12.5f, 33.3f, -7.1f}));
  // An uneven scale above a turned child makes the order of the matrix products matter, so a pose
  // that combined the parts differently would show.
  root.setLocalScale({1.5f, 0.75f, 2.0f});
  middle.setLocalPosition({0.3f, -1.7f, 4.1f});
  middle.setLocalRotation(plat::eulerToQuat({-40.0f, 0.0f, 91.0f}));
  leaf.setLocalPosition({0.0f, 0.0f, -2.5f});
  leaf.setLocalRotation(plat::eulerToQuat({0.1f, 179.9f, 0.0f}));
  leaf.setLocalScale({0.2f, 0.2f, 0.2f});
  expectSameAsSeparateReadOuts(root);
  expectSameAsSeparateReadOuts(middle);
  expectSameAsSeparateReadOuts(leaf);

  // Only the root changes here; a leaf that kept a stale pose from the check above would fail.
  root.setLocalRotation(plat::eulerToQuat({0.0f, 271.0f, 15.0f}));
  expectSameAsSeparateReadOuts(leaf);
}

}  // namespace
