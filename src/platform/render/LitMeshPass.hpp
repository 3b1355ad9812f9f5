#pragma once

#include "platform/render/CameraView.hpp"
#include "platform/render/DrawCounter.hpp"
#include "platform/render/GpuMesh.hpp"
#include "platform/render/Lighting.hpp"
#include "platform/render/MeshMaterial.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/Texture.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace plat::gfx {

// Draws lit meshes: sun plus ambient light, the material's "_Brightness", its
// "_MainTex" with offset and scale, and fog towards the horizon colour.
class LitMeshPass {
 public:
  static std::optional<LitMeshPass> create(const std::filesystem::path& shaderDirectory, std::string& error);

  // Once per frame (and after other passes), before draw.
  void begin(const CameraView& camera, const Lighting& lighting);
  void draw(const GpuMesh& mesh, const glm::mat4& model, const MeshMaterial& material, DrawCounter& counter);

 private:
  explicit LitMeshPass(ShaderProgram program);

  ShaderProgram program_;
  Texture white_;
  GLint model_, normalMatrix_, viewProjection_, texOffset_, texScale_, colour_, brightness_, emission_;
  GLint sunDirection_, sunColour_, ambient_, cameraPosition_, fogColour_, fogDensity_;
};

}  // namespace plat::gfx
