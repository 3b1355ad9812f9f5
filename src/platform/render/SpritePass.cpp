#include "platform/render/SpritePass.hpp"

#include <array>

namespace plat::gfx {

namespace {
// A triangle strip over the unit square.
constexpr std::array<glm::vec2, 4> unitSquare{glm::vec2{0.0f, 0.0f}, glm::vec2{1.0f, 0.0f}, glm::vec2{0.0f, 1.0f},
                                              glm::vec2{1.0f, 1.0f}};
}  // namespace

std::optional<SpritePass> SpritePass::create(const std::filesystem::path& shaderDirectory, std::string& error) {
  auto program = ShaderProgram::load(shaderDirectory, "sprite", error);
  if (!program) return std::nullopt;
  return SpritePass(std::move(*program));
}

SpritePass::SpritePass(ShaderProgram program)
    : program_(std::move(program)),
      white_(Texture::white()),
      model_(program_.location("uModel")),
      viewProjection_(program_.location("uViewProjection")),
      size_(program_.location("uSize")),
      pivot_(program_.location("uPivot")),
      tileSize_(program_.location("uTileSize")),
      uvOffset_(program_.location("uUvOffset")),
      colour_(program_.location("uColour")),
      cameraPosition_(program_.location("uCameraPosition")),
      fogColour_(program_.location("uFogColour")),
      fogDensity_(program_.location("uFogDensity")) {
  quad_.bind();
  corners_.upload(std::span<const glm::vec2>(unitSquare));
  VertexArray::floatAttribute(0, 2, sizeof(glm::vec2), 0);
  glBindVertexArray(0);
  program_.set("uTexture", 0);
}

void SpritePass::begin(const CameraView& camera, const Lighting& lighting) {
  program_.use();
  ShaderProgram::set(viewProjection_, camera.viewProjection);
  ShaderProgram::set(cameraPosition_, camera.position);
  ShaderProgram::set(fogColour_, lighting.fogColour);
  ShaderProgram::set(fogDensity_, lighting.fogDensity);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void SpritePass::draw(const glm::mat4& model, const SpriteDraw& sprite, DrawCounter& counter) {
  program_.use();
  ShaderProgram::set(model_, model);
  ShaderProgram::set(size_, sprite.size);
  ShaderProgram::set(pivot_, sprite.pivot);
  ShaderProgram::set(tileSize_, sprite.tileSize);
  ShaderProgram::set(uvOffset_, sprite.uvOffset);
  ShaderProgram::set(colour_, sprite.colour);
  (sprite.texture != nullptr ? *sprite.texture : white_).bind(0);
  // An opaque sprite (the water) covers much of the screen: blending it would only
  // cost a read of every pixel under it.
  if (sprite.transparent) {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  quad_.bind();
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  counter.add(2);
  glBindVertexArray(0);
}

}  // namespace plat::gfx
