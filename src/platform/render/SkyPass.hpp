#pragma once

#include "platform/render/CameraView.hpp"
#include "platform/render/DrawCounter.hpp"
#include "platform/render/Lighting.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/VertexArray.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace plat::gfx {

// Fills what is left of the screen with the sky gradient seen from the camera.
// Draw it after the opaque world and before anything transparent: it is drawn at
// the far plane with the depth test, so covered pixels cost nothing, and it
// writes no depth.
class SkyPass {
 public:
  static std::optional<SkyPass> create(const std::filesystem::path& shaderDirectory, std::string& error);

  void draw(const CameraView& camera, const SkyColours& sky, DrawCounter& counter);

 private:
  explicit SkyPass(ShaderProgram program);

  ShaderProgram program_;
  VertexArray noVertices_;
  GLint grid_, inverseViewProjection_, cameraPosition_, zenith_, horizon_, below_;
};

}  // namespace plat::gfx
