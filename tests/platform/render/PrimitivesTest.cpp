#include "platform/render/AeroplaneMesh.hpp"
#include "platform/render/Primitives.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace {

using namespace plat::gfx;

glm::vec3 corner(const MeshData& mesh, std::size_t i) { return mesh.vertices[mesh.indices[i]].position; }

// Every triangle faces away from centreOf(its centroid); every vertex normal is
// a unit vector pointing the same way.
void expectFacingOutwards(const MeshData& mesh, const std::function<glm::vec3(glm::vec3)>& centreOf) {
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  ASSERT_GT(mesh.indices.size(), 0u);
  for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
  int inwards = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec3 a = corner(mesh, i), b = corner(mesh, i + 1), c = corner(mesh, i + 2);
    const glm::vec3 centroid = (a + b + c) / 3.0f;
    if (glm::dot(glm::cross(b - a, c - a), centroid - centreOf(centroid)) <= 0.0f) ++inwards;
  }
  EXPECT_EQ(inwards, 0) << "triangles wound inwards";
  int badNormals = 0;
  for (const Vertex& v : mesh.vertices) {
    if (std::abs(glm::length(v.normal) - 1.0f) > 1e-4f || glm::dot(v.normal, v.position - centreOf(v.position)) <= 0.0f) {
      ++badNormals;
    }
  }
  EXPECT_EQ(badNormals, 0) << "normals not unit length or not outwards";
}

// Closed and consistently wound: every edge, matched by position, is used once
// in each direction.
void expectWatertight(const MeshData& mesh) {
  using Key = std::tuple<long, long, long>;
  const auto key = [](glm::vec3 p) {
    return Key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
  };
  std::map<std::pair<Key, Key>, int> edges;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    for (int e = 0; e < 3; ++e) {
      edges[{key(corner(mesh, i + e)), key(corner(mesh, i + (e + 1) % 3))}]++;
    }
  }
  int open = 0;
  for (const auto& [edge, count] : edges) {
    const auto reverse = edges.find({edge.second, edge.first});
    if (count != 1 || reverse == edges.end() || reverse->second != 1) ++open;
  }
  EXPECT_EQ(open, 0) << "edges without exactly one opposite partner";
}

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
  expectBounds(ring, {3.5f, 3.5f, 0.5f});
}

TEST(Primitives, PylonIsAClosedColumnWithARoundTop) {
  const primitives::PylonShape shape{20.0f, 2.0f, 1.5f, 5};
  const MeshData pylon = primitives::pylon(shape, 16);
  // Outwards from the axis along the column, from the dome's centre at the top, downwards at the base.
  const float domeCentre = shape.height * 0.5f - shape.topRadius;
  const auto axis = [&](glm::vec3 p) { return glm::vec3(0.0f, std::clamp(p.y, -shape.height * 0.5f + 0.01f, domeCentre), 0.0f); };
  expectFacingOutwards(pylon, axis);
  expectWatertight(pylon);
  const MeshData::Bounds box = pylon.bounds();
  EXPECT_NEAR(box.low.y, -10.0f, 1e-4f);
  EXPECT_NEAR(box.high.y, 10.0f, 1e-4f);
  EXPECT_GT(box.high.x, shape.baseRadius) << "the bands swell past the base radius";
  EXPECT_LT(box.high.x, shape.baseRadius * 1.1f);
}

TEST(Primitives, GridIsFlatFacesUpAndRepeatsItsTexture) {
  const MeshData floor = primitives::grid({10.0f, 4.0f}, {5, 2}, {3.0f, 1.0f});
  EXPECT_EQ(floor.vertices.size(), 6u * 3u);
  EXPECT_EQ(floor.triangleCount(), 5u * 2u * 2u);
  for (std::size_t i = 0; i < floor.indices.size(); i += 3) {
    const glm::vec3 a = corner(floor, i), b = corner(floor, i + 1), c = corner(floor, i + 2);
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
  EXPECT_NEAR(moved.low.x, 4.5f, 1e-5f);
  MeshData mirrored;
  mirrored.append(primitives::sphere(1.0f, 12, 6), glm::scale(glm::mat4(1.0f), {-1.0f, 2.0f, 1.0f}));
  expectFacingOutwards(mirrored, origin);
  expectWatertight(mirrored);
}

TEST(Primitives, AeroplaneNosePointsAlongZWithItsTailUpBehind) {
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
