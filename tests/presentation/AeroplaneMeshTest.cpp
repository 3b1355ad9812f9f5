#include "presentation/AeroplaneMesh.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using plat::gfx::MeshData;
using plat::gfx::Vertex;
using presentation::AeroplaneMesh;
using presentation::buildAeroplane;

TEST(AeroplaneMesh, NosePointsAlongZWithItsTailUpBehind) {
  const AeroplaneMesh plane = buildAeroplane();
  const MeshData::Bounds body = plane.body.bounds();
  EXPECT_GT(body.high.x - body.low.x, body.high.z - body.low.z) << "wider across the wings than long";
  // The frontmost point is the spinner's tip on the centre line; the highest is the fin, at the back.
  const Vertex* front = &plane.body.vertices.front();
  const Vertex* top = front;
  for (const Vertex& v : plane.body.vertices) {
    if (v.position.z > front->position.z) front = &v;
    if (v.position.y > top->position.y) top = &v;
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  }
  EXPECT_NEAR(front->position.x, 0.0f, 1e-4f);
  EXPECT_NEAR(front->position.y, 0.0f, 1e-4f);
  EXPECT_LT(top->position.z, body.low.z * 0.5f);
  // The propeller turns about its own centre, just ahead of the spinner.
  const MeshData::Bounds prop = plane.propeller.bounds();
  EXPECT_NEAR(prop.low.x + prop.high.x, 0.0f, 1e-4f);
  EXPECT_NEAR(prop.low.y + prop.high.y, 0.0f, 1e-4f);
  EXPECT_NEAR(plane.propellerHub.z, body.high.z, 0.1f);
}

}  // namespace
