/*
 * Draws the picture as one four-vertex strip without any vertex buffer, so the corner positions
 * have to come from the shader program that create() loads.
 */
#include "platform/render/UpscalePass.hpp"

namespace plat::gfx {

std::optional<UpscalePass> UpscalePass::create(const std::filesystem::path& shaderDirectory, std::string& error) {
  auto program = ShaderProgram::load(shaderDirectory, "upscale", error);
  if (!program) return std::nullopt;
  return UpscalePass(std::move(*program));
}

UpscalePass::UpscalePass(ShaderProgram program) : program_(std::move(program)) { program_.set("uPicture", 0); }

void UpscalePass::draw(const Texture& picture, DrawCounter& counter) {
  program_.use();
  picture.bind(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // A core profile refuses to draw without a bound vertex array, even when no attribute is read.
  noVertices_.bind();
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  counter.add(2);
  glBindVertexArray(0);
}

}  // namespace plat::gfx
