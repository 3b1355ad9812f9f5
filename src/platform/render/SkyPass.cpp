#include "platform/render/SkyPass.hpp"

#include <glm/matrix.hpp>

namespace plat::gfx {

namespace {
// Cells of the sky's grid across and up the screen: fine enough that the gradient,
// steepest just above the horizon, looks the same as one worked out per pixel.
constexpr glm::ivec2 kGrid{8, 32};
}  // namespace

std::optional<SkyPass> SkyPass::create(const std::filesystem::path& shaderDirectory, std::string& error) {
  auto program = ShaderProgram::load(shaderDirectory, "sky", error);
  if (!program) return std::nullopt;
  return SkyPass(std::move(*program));
}

SkyPass::SkyPass(ShaderProgram program)
    : program_(std::move(program)),
      grid_(program_.location("uGrid")),
      inverseViewProjection_(program_.location("uInverseViewProjection")),
      cameraPosition_(program_.location("uCameraPosition")),
      zenith_(program_.location("uZenith")),
      horizon_(program_.location("uHorizon")),
      below_(program_.location("uBelow")) {}

void SkyPass::draw(const CameraView& camera, const SkyColours& sky, DrawCounter& counter) {
  program_.use();
  ShaderProgram::set(grid_, kGrid);
  ShaderProgram::set(inverseViewProjection_, glm::inverse(camera.viewProjection));
  ShaderProgram::set(cameraPosition_, camera.position);
  ShaderProgram::set(zenith_, sky.zenith);
  ShaderProgram::set(horizon_, sky.horizon);
  ShaderProgram::set(below_, sky.below);
  // At the far plane, behind everything already drawn.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  noVertices_.bind();
  constexpr int kTriangles = kGrid.x * kGrid.y * 2;
  glDrawArrays(GL_TRIANGLES, 0, kTriangles * 3);
  counter.add(kTriangles);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace plat::gfx
