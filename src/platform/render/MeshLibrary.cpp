/*
 * Turns the name a renderer asks for into a GPU mesh, building it on the first request and handing
 * back the kept copy afterwards. A lookup tries the kept meshes first, then lets the ending of the
 * name choose between a file and a registry entry. Sized entries go to a second cache, keyed by
 * name and then by built size. A build that fails is kept as a null mesh, so it is neither retried
 * nor logged again.
 */
#include "platform/render/MeshLibrary.hpp"

#include <fstream>
#include <optional>
#include <string_view>

#include "platform/app/Log.hpp"
#include "platform/render/MeshFile.hpp"

namespace plat {

namespace {

// The name must be longer than the suffix, so a bare ".mesh" is not taken for a file.
bool isMeshFile(const std::string& name) {
  constexpr std::string_view suffix = ".mesh";
  return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A file longer than any mesh file can be is refused before it is read.
constexpr std::uintmax_t kMaxMeshFileBytes = gfx::kMeshFileMaxBytes;

// A scene names a mesh file below the assets folder and nowhere else.
bool staysBelowRoot(const std::filesystem::path& relative) {
  // On Windows "C:prop.mesh" is relative yet has a root name, and joining it would replace the
  // assets folder.
  if (relative.is_absolute() || relative.has_root_name()) return false;
  // Whole path parts are compared, so "props/../a.mesh" is refused but "a..b.mesh" is allowed.
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

std::optional<gfx::MeshData> loadMeshFile(const std::filesystem::path& root, const std::string& name) {
  const std::filesystem::path file = root / name;
  if (!staysBelowRoot(name)) {
    log::error("mesh " + name + ": not below the assets folder");
    return std::nullopt;
  }
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // On failure file_size returns the largest value, so ec picks the message to log.
  if (ec || size > kMaxMeshFileBytes) {
    log::error("mesh " + file.string() + ": " + (ec ? ec.message() : "larger than any mesh"));
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  std::string error;
  // A failed open or a short read leaves the stream false, so only complete bytes reach the
  // parser.
  auto mesh = in ? gfx::readMeshFile(bytes, error) : std::nullopt;
  if (!mesh) log::error("mesh " + file.string() + ": " + (in ? error : "cannot be read"));
  return mesh;
}

}  // namespace

const gfx::GpuMesh* MeshLibrary::made(const std::string& name, const MeshRegistry::Entry* entry) {
  std::unique_ptr<gfx::GpuMesh> mesh;
  if (entry != nullptr) {
    mesh = std::make_unique<gfx::GpuMesh>(entry->build());
  } else if (isMeshFile(name)) {
    if (auto modelled = loadMeshFile(root_, name)) mesh = std::make_unique<gfx::GpuMesh>(*modelled);
  } else {
    log::error("MeshRenderer: no mesh named '" + name + "'");
  }
  // A null mesh is stored as well, which is what stops a bad name from being tried again.
  return meshes_.emplace(name, std::move(mesh)).first->second.get();
}

MeshLibrary::Found MeshLibrary::sized(const std::string& name, const MeshRegistry::Sized& family,
                                      const glm::vec3& meshScale) {
  auto kind = sized_.find(name);
  if (kind == sized_.end()) kind = sized_.emplace(name, std::map<Size, gfx::GpuMesh>{}).first;
  // The size built comes out of meshScale and the rest is left to scaling: for a meshScale of (4,
  // 1, 1) and a built size of (2, 1, 1) the scale returned is (2, 1, 1). No component of the built
  // size may be zero, as it is divided by.
  const glm::vec3 size = family.builtSize(meshScale);
  const Size key{size.x, size.y, size.z};
  auto it = kind->second.find(key);
  if (it == kind->second.end()) it = kind->second.emplace(key, gfx::GpuMesh(family.build(size))).first;
  return {&it->second, meshScale / size};
}

MeshLibrary::Found MeshLibrary::find(const std::string& name, const glm::vec3& meshScale) {
  if (const auto it = meshes_.find(name); it != meshes_.end()) return {it->second.get(), meshScale};
  const MeshRegistry::Entry* entry = isMeshFile(name) ? nullptr : registry_.find(name);
  // An entry without a build function is a sized one; it never enters meshes_, so it comes through
  // here on each lookup.
  if (entry != nullptr && !entry->build) return sized(name, entry->sized, meshScale);
  return {made(name, entry), meshScale};
}

}  // namespace plat
