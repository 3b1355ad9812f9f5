#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "platform/render/GpuMesh.hpp"
#include "platform/render/MeshRegistry.hpp"

namespace plat {

// The meshes a MeshRenderer can name, built on first use and kept: the registry's
// (MeshRegistry), and modelled mesh files below the assets folder, named by their path
// ending in ".mesh" (the form of MeshFile.hpp), kept at the size they were modelled at.
// Needs a current GL context; names it does not know and files it cannot read draw
// nothing (logged once).
class MeshLibrary {
 public:
  MeshLibrary(const MeshRegistry& registry, std::filesystem::path assetsFolder)
      : registry_(registry), root_(std::move(assetsFolder)) {}

  struct Found {
    const gfx::GpuMesh* mesh = nullptr;
    // The scale to draw the mesh at to give the asked-for size.
    glm::vec3 scale{1.0f};
  };

  // The mesh for a renderer's `mesh` name drawn at meshScale.
  Found find(const std::string& name, const glm::vec3& meshScale);

 private:
  using Size = std::array<float, 3>;
  const gfx::GpuMesh* made(const std::string& name, const MeshRegistry::Entry* entry);
  Found sized(const std::string& name, const MeshRegistry::Sized& family, const glm::vec3& meshScale);

  const MeshRegistry& registry_;
  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<gfx::GpuMesh>, std::less<>> meshes_;
  std::map<std::string, std::map<Size, gfx::GpuMesh>, std::less<>> sized_;
};

}  // namespace plat
