// The modelled meshes the race draws: every one the race scene or a gate names is in
// assets and reads, every file there is drawn by something, and each is a closed
// solid turned outwards, so that back-face culling leaves its outside showing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/render/MeshFile.hpp"

namespace presentation::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = AIRRACE_SOURCE_ASSETS;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void collectMeshFiles(const nlohmann::json& node, std::set<std::string>& out) {
  if (node.is_object()) {
    if (node.value("type", "") == "MeshRenderer") {
      const std::string mesh = node.value("mesh", "");
      if (mesh.size() > 5 && mesh.compare(mesh.size() - 5, 5, ".mesh") == 0) out.insert(mesh);
    }
    for (const auto& [key, value] : node.items()) collectMeshFiles(value, out);
  } else if (node.is_array()) {
    for (const auto& value : node) collectMeshFiles(value, out);
  }
}

std::set<std::string> namedMeshFiles() {
  std::set<std::string> named;
  for (const fs::path& folder : {kAssets / "scenes", kAssets / "prefabs"})
    for (const auto& entry : fs::directory_iterator(folder)) collectMeshFiles(nlohmann::json::parse(bytesOf(entry.path())), named);
  return named;
}

// Six times the volume the triangles enclose: positive when they face outwards.
double signedVolume(const plat::gfx::MeshData& mesh) {
  double volume = 0.0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::dvec3 a = mesh.vertices[mesh.indices[i]].position;
    const glm::dvec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const glm::dvec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    volume += glm::dot(a, glm::cross(b, c));
  }
  return volume;
}

TEST(SceneryMeshesTest, EveryNamedMeshReadsAndEveryMeshFileIsDrawn) {
  const std::set<std::string> named = namedMeshFiles();
  EXPECT_FALSE(named.empty());
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(kAssets / "meshes")) files.insert("meshes/" + entry.path().filename().string());
  EXPECT_EQ(named, files);
  for (const std::string& mesh : named) {
    std::string error;
    const auto read = plat::gfx::readMeshFile(bytesOf(kAssets / mesh), error);
    ASSERT_TRUE(read) << mesh << ": " << error;
    EXPECT_GT(read->triangleCount(), 0u) << mesh;
    EXPECT_GT(signedVolume(*read), 0.0) << mesh << " is inside out";
  }
}

}  // namespace
}  // namespace presentation::testing
