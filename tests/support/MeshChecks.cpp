/*
 * Checks indexed triangle meshes for the tests: winding, normals and closed surfaces. Bad
 * triangles, normals and edges are counted and reported as totals, so a broken mesh does not flood
 * the output with a failure for each one.
 */
#include "support/MeshChecks.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace testsupport {

using plat::gfx::MeshData;
using plat::gfx::Vertex;

glm::vec3 corner(const MeshData& mesh, std::size_t i) { return mesh.vertices[mesh.indices[i]].position; }

void expectFacingOutwards(const MeshData& mesh, const std::function<glm::vec3(glm::vec3)>& centreOf) {
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  ASSERT_GT(mesh.indices.size(), 0u);
  // corner() indexes without a bounds check, so bad indices must end the check here.
  for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
  int inwards = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec3 a = corner(mesh, i), b = corner(mesh, i + 1), c = corner(mesh, i + 2);
    const glm::vec3 centroid = (a + b + c) / 3.0f;
    // The cross product follows the winding; a triangle without area gives 0 and counts as inwards
    // too.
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

void expectWatertight(const MeshData& mesh) {
  using Key = std::tuple<long, long, long>;
  // Vertices at one place may be split for different normals, so edges are matched by position,
  // rounded to 1/10000 of a unit.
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
    // A lone triangle has three edges without a reverse and gives open = 3; a count above 1 means
    // the same edge is run twice in one direction.
    if (count != 1 || reverse == edges.end() || reverse->second != 1) ++open;
  }
  EXPECT_EQ(open, 0) << "edges without exactly one opposite partner";
}

}  // namespace testsupport
