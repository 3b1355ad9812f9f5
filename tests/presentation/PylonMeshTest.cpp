#include "presentation/PylonMesh.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/MeshChecks.hpp"

namespace {

using plat::gfx::MeshData;

TEST(PylonMesh, IsAClosedColumnWithARoundTop) {
  const presentation::PylonShape shape{20.0f, 2.0f, 1.5f, 5};
  const MeshData pylon = presentation::pylon(shape, 16);
  // Outwards from the axis along the column, from the dome's centre at the top, downwards at the base.
  const float domeCentre = shape.height * 0.5f - shape.topRadius;
  const auto axis = [&](glm::vec3 p) { return glm::vec3(0.0f, std::clamp(p.y, -shape.height * 0.5f + 0.01f, domeCentre), 0.0f); };
  testsupport::expectFacingOutwards(pylon, axis);
  testsupport::expectWatertight(pylon);
  const MeshData::Bounds box = pylon.bounds();
  EXPECT_NEAR(box.low.y, -10.0f, 1e-4f);
  EXPECT_NEAR(box.high.y, 10.0f, 1e-4f);
  EXPECT_GT(box.high.x, shape.baseRadius) << "the bands swell past the base radius";
  EXPECT_LT(box.high.x, shape.baseRadius * 1.1f);
}

}  // namespace
