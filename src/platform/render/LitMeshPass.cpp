/*
 * Sets up the lit shader once, then draws meshes with it in two stages. begin() sets what a whole
 * frame shares, the camera, light, fog, depth test and winding, and draw() sets what differs by
 * mesh, then issues the draw call. The uniform locations are looked up once in the constructor and
 * reused. A material without a texture is drawn with white_, so the shader can sample one either
 * way.
 */
#include "platform/render/LitMeshPass.hpp"

#include <glm/matrix.hpp>

namespace plat::gfx {

// Gives nothing when the shader can't be loaded; error is passed on to the loader for the reason.
std::optional<LitMeshPass> LitMeshPass::create(const std::filesystem::path& shaderDirectory, std::string& error) {
  auto program = ShaderProgram::load(shaderDirectory, "lit", error);
  if (!program) return std::nullopt;
  return LitMeshPass(std::move(*program));
}

// program_ is declared first in the class, so it is in place before the locations are asked of it.
LitMeshPass::LitMeshPass(ShaderProgram program)
    : program_(std::move(program)),
      white_(Texture::white()),
      model_(program_.location("uModel")),
      normalMatrix_(program_.location("uNormalMatrix")),
      viewProjection_(program_.location("uViewProjection")),
      texOffset_(program_.location("_MainTexOffset")),
      texScale_(program_.location("_MainTexScale")),
      colour_(program_.location("uColour")),
      brightness_(program_.location("_Brightness")),
      emission_(program_.location("uEmission")),
      sunDirection_(program_.location("uSunDirection")),
      sunColour_(program_.location("uSunColour")),
      ambient_(program_.location("uAmbient")),
      cameraPosition_(program_.location("uCameraPosition")),
      fogColour_(program_.location("uFogColour")),
      fogDensity_(program_.location("uFogDensity")) {
  // The sampler reads texture unit 0, the unit draw() binds to.
  program_.set("_MainTex", 0);
}

void LitMeshPass::begin(const CameraView& camera, const Lighting& lighting) {
  program_.use();
  ShaderProgram::set(viewProjection_, camera.viewProjection);
  ShaderProgram::set(cameraPosition_, camera.position);
  ShaderProgram::set(sunDirection_, glm::normalize(lighting.sunDirection));
  ShaderProgram::set(sunColour_, lighting.sunColour);
  ShaderProgram::set(ambient_, lighting.ambient);
  ShaderProgram::set(fogColour_, lighting.fogColour);
  ShaderProgram::set(fogDensity_, lighting.fogDensity);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Triangles wind clockwise on screen when they face the camera (see MeshData).
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
}

void LitMeshPass::draw(const GpuMesh& mesh, const glm::mat4& model, const MeshMaterial& material, DrawCounter& counter) {
  // The static setters take only a location and so act on the current program, which another pass
  // may have changed.
  program_.use();
  ShaderProgram::set(model_, model);
  // The inverse transpose keeps normals square to a stretched surface: a scale of (2, 1, 1) halves
  // a normal's x. The model matrix must be invertible.
  ShaderProgram::set(normalMatrix_, glm::transpose(glm::inverse(glm::mat3(model))));
  ShaderProgram::set(texOffset_, material.mainTexOffset);
  ShaderProgram::set(texScale_, material.mainTexScale);
  ShaderProgram::set(colour_, material.colour);
  ShaderProgram::set(brightness_, material.brightness);
  ShaderProgram::set(emission_, material.emission);
  (material.mainTex != nullptr ? *material.mainTex : white_).bind(0);
  // Culling, blending and depth writes are set both ways on each draw, because the mesh before may
  // have left the opposite.
  if (material.doubleSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
  }
  if (material.transparent) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against depth but don't write it, so they don't hide
    // what is drawn behind them later.
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  mesh.draw(counter);
}

}  // namespace plat::gfx
