/*
 * Builds the basic shapes and checks their geometry on the processor alone, without drawing.
 * Closed shapes must share every edge properly, turn their triangles away from a point inside them
 * and fill their stated size. The facing check takes a function that gives the inner point for
 * each place on the surface, so a ring or a tall vase can use a nearer one than the origin.
 */
#include "platform/render/Primitives.hpp"

#include <gtest/gtest.h>

#include "support/MeshChecks.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace plat::gfx;
using testsupport::corner;
using testsupport::expectFacingOutwards;
using testsupport::expectWatertight;

// Takes half sizes and expects the mesh to be centred on the origin, so a shifted mesh fails even
// when its size is right.
void expectBounds(const MeshData& mesh, const glm::vec3& half) {
  const auto box = mesh.bounds();
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(box.low[axis], -half[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(box.high[axis], half[axis], 1e-4f) << "axis " << axis;
  }
}

glm::vec3 origin(glm::vec3) { return glm::vec3(0.0f); }

TEST(Primitives, ClosedShapesAreWatertightFaceOutwardsAndHaveTheirSize) {
  struct Case {
    const char* what;
    MeshData mesh;
    glm::vec3 half;
  };
  const Case cases[] = {
      {"box", primitives::box({2, 4, 6}), {1, 2, 3}},
      {"cylinder", primitives::cylinder(1.0f, 3.0f, 16), {1, 1.5f, 1}},
      {"cone", primitives::cone(0.5f, 2.0f, 12), {0.5f, 1, 0.5f}},
      {"frustum", primitives::frustum(1.0f, 0.25f, 2.0f, 8), {1, 1, 1}},
      {"sphere", primitives::sphere(1.5f, 24, 12), {1.5f, 1.5f, 1.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectFacingOutwards(c.mesh, origin);
    expectWatertight(c.mesh);
    // Round shapes reach their radius only at vertices on the axes, which 8, 12, 16 and 24 segments all have.
    expectBounds(c.mesh, c.half);
  }
}

TEST(Primitives, TorusIsARingInTheXyPlaneFacingOutOfItsTube) {
  const MeshData ring = primitives::torus(3.0f, 0.5f, 32, 12);
  // The nearest point of the tube's centre circle.
  const auto tubeCentre = [](glm::vec3 p) { return glm::normalize(glm::vec3(p.x, p.y, 0.0f)) * 3.0f; };
  expectFacingOutwards(ring, tubeCentre);
  expectWatertight(ring);
  // The outer edge is at 3 + 0.5 = 3.5, and the ring is as thick as its tube, 0.5 to either side.
  expectBounds(ring, {3.5f, 3.5f, 0.5f});
}

TEST(Primitives, LatheClosesTheEndsOfItsProfileThatAreOffTheAxis) {
  // A vase: a flat foot, a belly, a neck left open at the top would leak, so it is closed too.
  const std::vector<glm::vec2> vase{{1.0f, -2.0f}, {1.5f, -1.0f}, {1.2f, 1.0f}, {0.6f, 2.0f}};
  const MeshData closed = primitives::lathe(vase, 16);
  expectWatertight(closed);
  // Stopping at 1.9 keeps the inner point 0.1 inside the end discs at -2 and 2. Following y all
  // the way would put it in the disc itself, leaving no outward direction at its middle.
  const auto axis = [](glm::vec3 p) { return glm::vec3(0.0f, std::clamp(p.y, -1.9f, 1.9f), 0.0f); };
  expectFacingOutwards(closed, axis);
  EXPECT_NEAR(closed.bounds().low.y, -2.0f, 1e-5f);
  EXPECT_NEAR(closed.bounds().high.x, 1.5f, 1e-5f);
  // A profile that starts and ends on the axis needs no disc: a spindle.
  const MeshData spindle = primitives::lathe({{0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}}, 12);
  expectWatertight(spindle);
  // Twelve segments need 13 columns, the last closing the circle over the first, times 3 profile
  // points. End discs would add to this count.
  EXPECT_EQ(spindle.vertices.size(), 13u * 3u);
}

TEST(Primitives, GridIsFlatFacesUpAndRepeatsItsTexture) {
  // 5 by 2 cells give 6 by 3 vertices and 10 cells of two triangles.
  const MeshData floor = primitives::grid({10.0f, 4.0f}, {5, 2}, {3.0f, 1.0f});
  EXPECT_EQ(floor.vertices.size(), 6u * 3u);
  EXPECT_EQ(floor.triangleCount(), 5u * 2u * 2u);
  for (std::size_t i = 0; i < floor.indices.size(); i += 3) {
    const glm::vec3 a = corner(floor, i), b = corner(floor, i + 1), c = corner(floor, i + 2);
    // An upward cross product means the corners run counter-clockwise seen from above.
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
  }
  float highestU = 0.0f;
  for (const Vertex& v : floor.vertices) {
    EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    highestU = std::max(highestU, v.uv.x);
  }
  EXPECT_FLOAT_EQ(highestU, 3.0f);
  expectBounds(floor, {5.0f, 0.0f, 2.0f});
}

TEST(Primitives, AppendingMovesAndMirroringKeepsTrianglesOutwards) {
  MeshData both;
  both.append(primitives::box(glm::vec3(1.0f)), glm::translate(glm::mat4(1.0f), {5, 0, 0}));
  const MeshData::Bounds moved = both.bounds();
  // The unit box reaches from -0.5 to 0.5, so moved by 5 it starts at 4.5.
  EXPECT_NEAR(moved.low.x, 4.5f, 1e-5f);
  MeshData mirrored;
  // A negative scale on one axis turns the winding round, so append has to swap corners or the
  // triangles would face inwards.
  mirrored.append(primitives::sphere(1.0f, 12, 6), glm::scale(glm::mat4(1.0f), {-1.0f, 2.0f, 1.0f}));
  expectFacingOutwards(mirrored, origin);
  expectWatertight(mirrored);
}

}  // namespace
