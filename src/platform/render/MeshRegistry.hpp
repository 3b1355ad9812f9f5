#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/core/Owned.hpp"
#include "platform/render/MeshData.hpp"

namespace plat {

// The meshes a MeshRenderer can name by a word, each with the way to build it: the
// engine's shapes, which every registry starts with, and whatever models the game adds
// at start-up (as it adds its component types). Building waits for the first renderer
// that draws the mesh, so a game that never draws (headless) never builds one.
//
// The shapes fit a unit box centred on their object: "box", "plane" (a unit square
// facing +y), "cylinder", "cone", "sphere", and "torus", a ring of radius 1 round z,
// so that its scale is the radius of the ring flown through.
class MeshRegistry {
 public:
  // Builds the mesh once; it is drawn at the renderer's meshScale.
  using Build = std::function<gfx::MeshData()>;
  // A mesh built for each size it is drawn at, so that stretching it keeps the parts
  // that must stay round: builtSize says, for a renderer's meshScale, the size to build
  // (the part of meshScale left over is scaled); build makes the mesh of that size.
  struct Sized {
    std::function<glm::vec3(const glm::vec3& meshScale)> builtSize;
    std::function<gfx::MeshData(const glm::vec3& size)> build;
  };
  struct Entry {
    Build build;  // null for a sized mesh
    Sized sized;
  };

  MeshRegistry();
  ~MeshRegistry();
  // A registry moved from is only to be destroyed.
  MeshRegistry(MeshRegistry&& other) noexcept;
  MeshRegistry& operator=(MeshRegistry&& other) noexcept;

  // A name may be given once; giving it again is a fault of the program
  // (std::logic_error), found when the game starts.
  void add(const std::string& name, Build build);
  void addSized(const std::string& name, Sized sized);

  // Null when nothing has that name.
  const Entry* find(std::string_view name) const;

 private:
  void insert(const std::string& name, Entry entry);

  // The map lives in MeshRegistry.cpp, so that the files that name meshes do not
  // each compile <map>.
  struct Entries;
  Owned<Entries> entries_;
};

}  // namespace plat
