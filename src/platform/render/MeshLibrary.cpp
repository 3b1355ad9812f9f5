#include "platform/render/MeshLibrary.hpp"

#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/app/Log.hpp"
#include "platform/render/AeroplaneMesh.hpp"
#include "platform/render/MeshText.hpp"
#include "platform/render/Primitives.hpp"

namespace plat {

namespace {

constexpr int kRoundSegments = 32;

gfx::MeshData wholeAeroplane() {
  gfx::AeroplaneMesh parts = gfx::buildAeroplane();
  gfx::MeshData mesh = std::move(parts.body);
  mesh.append(parts.propeller, glm::translate(glm::mat4(1.0f), parts.propellerHub));
  return mesh;
}

bool isMeshFile(const std::string& name) {
  constexpr std::string_view suffix = ".mesh";
  return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Mesh files are small; one far larger than any prop is refused before it is read.
constexpr std::uintmax_t kMaxMeshFileBytes = 16u << 20;

// A scene names a mesh file below the assets folder and nowhere else.
bool staysBelowRoot(const std::filesystem::path& relative) {
  if (relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

std::optional<gfx::MeshData> readMeshFile(const std::filesystem::path& root, const std::string& name) {
  const std::filesystem::path file = root / name;
  if (!staysBelowRoot(name)) {
    log::error("mesh " + name + ": not below the assets folder");
    return std::nullopt;
  }
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxMeshFileBytes) {
    log::error("mesh " + file.string() + ": " + (ec ? ec.message() : "larger than any mesh"));
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  std::string error;
  auto mesh = in ? gfx::readMeshText(text, error) : std::nullopt;
  if (!mesh) log::error("mesh " + file.string() + ": " + (in ? error : "cannot be read"));
  return mesh;
}

std::optional<gfx::MeshData> buildShape(const std::string& name) {
  namespace p = gfx::primitives;
  if (name == "box") return p::box(glm::vec3(1.0f));
  if (name == "plane") return p::grid(glm::vec2(1.0f), glm::ivec2(1));
  if (name == "cylinder") return p::cylinder(0.5f, 1.0f, kRoundSegments);
  if (name == "cone") return p::cone(0.5f, 1.0f, kRoundSegments);
  if (name == "sphere") return p::sphere(0.5f, kRoundSegments, kRoundSegments / 2);
  if (name == "torus") return p::torus(1.0f, 0.08f, 48, 12);
  if (name == "pylon") return p::pylon({1.0f, 0.5f, 0.375f, 5}, 24);
  if (name == "aeroplane") return wholeAeroplane();
  return std::nullopt;
}

}  // namespace

const gfx::GpuMesh* MeshLibrary::builtIn(const std::string& name) {
  const auto it = meshes_.find(name);
  if (it != meshes_.end()) return it->second.get();
  std::unique_ptr<gfx::GpuMesh> made;
  if (isMeshFile(name)) {
    if (auto modelled = readMeshFile(root_, name)) made = std::make_unique<gfx::GpuMesh>(*modelled);
  } else if (auto shape = buildShape(name)) {
    made = std::make_unique<gfx::GpuMesh>(*shape);
  } else {
    log::error("MeshRenderer: no mesh named '" + name + "'");
  }
  return meshes_.emplace(name, std::move(made)).first->second.get();
}

MeshLibrary::Found MeshLibrary::pylon(const glm::vec3& meshScale) {
  // Width and height decide the shape; depth is whatever is left to scale.
  const float width = std::abs(meshScale.x);
  const float height = std::abs(meshScale.y);
  if (width < 1e-4f || height < 1e-4f) return {builtIn("pylon"), meshScale};
  const std::pair<float, float> key{width, height};
  auto it = pylons_.find(key);
  if (it == pylons_.end()) {
    const float radius = width * 0.5f;
    it = pylons_.emplace(key, gfx::GpuMesh(gfx::primitives::pylon({height, radius, std::min(radius * 0.75f, height * 0.5f), 5}, 24))).first;
  }
  const glm::vec3 sign(meshScale.x < 0.0f ? -1.0f : 1.0f, meshScale.y < 0.0f ? -1.0f : 1.0f, 1.0f);
  return {&it->second, sign * glm::vec3(1.0f, 1.0f, meshScale.z / width)};
}

MeshLibrary::Found MeshLibrary::find(const std::string& name, const glm::vec3& meshScale) {
  if (name == "pylon") return pylon(meshScale);
  return {builtIn(name), meshScale};
}

}  // namespace plat
