#pragma once

#include "platform/render/CameraView.hpp"
#include "platform/render/DrawCounter.hpp"
#include "platform/render/GpuBuffer.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/VertexArray.hpp"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace plat::gfx {

// One live particle as the effect simulation hands it over.
struct ParticleInstance {
  glm::vec3 position{0.0f};
  // The fraction of its lifetime already spent: 0 just born, 1 about to die.
  float life = 0.0f;
};

// How an effect's particles look from birth to death (the trail's smoke, the
// splash's spray).
struct ParticleLook {
  glm::vec4 startColour{1.0f};
  glm::vec4 endColour{1.0f, 1.0f, 1.0f, 0.0f};
  // Width of the puff in world units.
  float startSize = 1.0f;
  float endSize = 2.0f;
  // Additive puffs brighten what is behind them (glows); others blend over it.
  bool additive = false;
};

// Camera-facing particle quads: one draw per effect, whatever its particle count.
class ParticlePass {
 public:
  static std::optional<ParticlePass> create(const std::filesystem::path& shaderDirectory, std::string& error);

  // Depth-tested against the scene but not writing it; draw after opaque things.
  void draw(const CameraView& camera, std::span<const ParticleInstance> particles, const ParticleLook& look,
            DrawCounter& counter);

 private:
  explicit ParticlePass(ShaderProgram program);

  ShaderProgram program_;
  VertexArray vertexArray_;
  GpuBuffer corners_{GL_ARRAY_BUFFER, GpuBuffer::Usage::Static};
  GpuBuffer instances_{GL_ARRAY_BUFFER, GpuBuffer::Usage::Stream};
  GLint viewProjection_, cameraRight_, cameraUp_, startColour_, endColour_, startSize_, endSize_;
};

}  // namespace plat::gfx
