#include "platform/render/SkyPass.hpp"

#include <glm/matrix.hpp>

namespace plat::gfx {

std::optional<SkyPass> SkyPass::create(const std::filesystem::path& shaderDirectory, std::string& error) {
  auto program = ShaderProgram::load(shaderDirectory, "sky", error);
  if (!program) return std::nullopt;
  return SkyPass(std::move(*program));
}

SkyPass::SkyPass(ShaderProgram program)
    : program_(std::move(program)),
      inverseViewProjection_(program_.location("uInverseViewProjection")),
      cameraPosition_(program_.location("uCameraPosition")),
      zenith_(program_.location("uZenith")),
      horizon_(program_.location("uHorizon")),
      below_(program_.location("uBelow")) {}

void SkyPass::draw(const CameraView& camera, const SkyColours& sky, DrawCounter& counter) {
  program_.use();
  ShaderProgram::set(inverseViewProjection_, glm::inverse(camera.viewProjection));
  ShaderProgram::set(cameraPosition_, camera.position);
  ShaderProgram::set(zenith_, sky.zenith);
  ShaderProgram::set(horizon_, sky.horizon);
  ShaderProgram::set(below_, sky.below);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  noVertices_.bind();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  counter.add(1);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace plat::gfx
