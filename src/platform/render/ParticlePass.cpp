/*
 * Draws a whole effect's particles with one instanced call: a four-corner strip is shared by all
 * of them, and a second buffer supplies one position and life per instance. The constructor fixes
 * the attribute layout once, and each draw then uploads only uniforms and the particles.
 */
#include "platform/render/ParticlePass.hpp"

#include <glm/vec2.hpp>

#include <array>

namespace plat::gfx {

namespace {
// A triangle strip over [-1, 1]^2, centred on the particle.
constexpr std::array<glm::vec2, 4> corners{glm::vec2{-1.0f, -1.0f}, glm::vec2{1.0f, -1.0f}, glm::vec2{-1.0f, 1.0f},
                                           glm::vec2{1.0f, 1.0f}};
// Padding or a new field would shift every particle after the first, since attribute 1 reads xyz
// as the position and w as the life.
static_assert(sizeof(ParticleInstance) == 4 * sizeof(float), "instances are read as one vec4 each");
}  // namespace

std::optional<ParticlePass> ParticlePass::create(const std::filesystem::path& shaderDirectory, std::string& error) {
  auto program = ShaderProgram::load(shaderDirectory, "particle", error);
  if (!program) return std::nullopt;
  return ParticlePass(std::move(*program));
}

// program_ is declared before the locations and so is initialised first, which the lookups rely
// on.
ParticlePass::ParticlePass(ShaderProgram program)
    : program_(std::move(program)),
      viewProjection_(program_.location("uViewProjection")),
      cameraRight_(program_.location("uCameraRight")),
      cameraUp_(program_.location("uCameraUp")),
      startColour_(program_.location("uStartColour")),
      endColour_(program_.location("uEndColour")),
      startSize_(program_.location("uStartSize")),
      endSize_(program_.location("uEndSize")) {
  vertexArray_.bind();
  corners_.upload(std::span<const glm::vec2>(corners));
  // GL ties an attribute to the array buffer bound when it is set, so each one follows the upload
  // of its own buffer.
  VertexArray::floatAttribute(0, 2, sizeof(glm::vec2), 0);
  const ParticleInstance none{};
  instances_.upload(std::span<const ParticleInstance>(&none, 1));
  VertexArray::floatAttribute(1, 4, sizeof(ParticleInstance), 0, 1);
  glBindVertexArray(0);
}

void ParticlePass::draw(const CameraView& camera, std::span<const ParticleInstance> particles, const ParticleLook& look,
                        DrawCounter& counter) {
  // Returning here leaves the GL state untouched.
  if (particles.empty()) return;
  program_.use();
  ShaderProgram::set(viewProjection_, camera.viewProjection);
  ShaderProgram::set(cameraRight_, camera.right);
  ShaderProgram::set(cameraUp_, camera.up);
  ShaderProgram::set(startColour_, look.startColour);
  ShaderProgram::set(endColour_, look.endColour);
  ShaderProgram::set(startSize_, look.startSize);
  ShaderProgram::set(endSize_, look.endSize);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Puffs are still hidden by nearer solid things, but without depth writes they cannot cut holes
  // in one another.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // With an alpha of 0.25, an additive puff keeps all of the colour behind it, a blended one 0.75
  // of it.
  glBlendFunc(GL_SRC_ALPHA, look.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  vertexArray_.bind();
  instances_.upload(particles);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
  // The strip makes two triangles per particle, so 100 particles count as 200.
  counter.add(particles.size() * 2);
  glBindVertexArray(0);
  // Depth writes must come back on, as glClear also obeys the mask; blending stays on and culling
  // off for whatever draws next.
  glDepthMask(GL_TRUE);
}

}  // namespace plat::gfx
