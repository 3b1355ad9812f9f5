#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "platform/render/GpuMesh.hpp"

namespace plat {

// The meshes a MeshRenderer can name, built on first use and kept: "box", "plane",
// "cylinder", "cone", "sphere", "torus", "pylon" and "aeroplane". The shapes fit a
// unit box centred on their object (the plane is a unit square facing +y), except the
// torus, a ring of radius 1 round z, so that its scale is the radius of the ring
// flown through. Pylons are built for each size they are drawn at, so that
// stretching one tall keeps its top round. The aeroplane is a model rather than a
// shape and keeps its own size (about 5 long and 6 across, nose along +z, propeller
// in place). A name ending in ".mesh" is a modelled mesh file below the assets
// folder (the text form of MeshText.hpp), kept at the size it was modelled at. Needs a
// current GL context; names it does not know and files it cannot read draw nothing
// (logged once).
class MeshLibrary {
 public:
  MeshLibrary() = default;
  explicit MeshLibrary(std::filesystem::path assetsFolder) : root_(std::move(assetsFolder)) {}

  struct Found {
    const gfx::GpuMesh* mesh = nullptr;
    // The scale to draw the mesh at to give the asked-for size.
    glm::vec3 scale{1.0f};
  };

  // The mesh for a renderer's `mesh` name drawn at meshScale.
  Found find(const std::string& name, const glm::vec3& meshScale);

 private:
  const gfx::GpuMesh* builtIn(const std::string& name);
  Found pylon(const glm::vec3& meshScale);

  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<gfx::GpuMesh>, std::less<>> meshes_;
  std::map<std::pair<float, float>, gfx::GpuMesh> pylons_;
};

}  // namespace plat
