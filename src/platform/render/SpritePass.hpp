#pragma once

#include "platform/render/CameraView.hpp"
#include "platform/render/DrawCounter.hpp"
#include "platform/render/GpuBuffer.hpp"
#include "platform/render/Lighting.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/VertexArray.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace plat::gfx {

// One unlit sprite in the world, lying in its object's xy plane.
struct SpriteDraw {
  // No texture is plain white.
  const Texture* texture = nullptr;
  // The drawn size in the object's units (the water's swinging height).
  glm::vec2 size{1.0f};
  // Where the object's origin sits on the sprite: (0, 0) bottom-left, (1, 1) top-right.
  glm::vec2 pivot{0.5f};
  // Tiled drawing: the size one copy of the texture covers (its texture should
  // repeat). Zero on an axis stretches the texture once across that axis.
  glm::vec2 tileSize{0.0f};
  glm::vec2 uvOffset{0.0f};
  glm::vec4 colour{1.0f};
  // Transparent sprites blend and leave depth alone; draw them after opaque things.
  bool transparent = false;
};

// Draws world sprites, double-sided, fogged like the lit meshes (the fog worked out
// at the corners of a grid over the sprite).
class SpritePass {
 public:
  static std::optional<SpritePass> create(const std::filesystem::path& shaderDirectory, std::string& error);

  void begin(const CameraView& camera, const Lighting& lighting);
  void draw(const glm::mat4& model, const SpriteDraw& sprite, DrawCounter& counter);

 private:
  explicit SpritePass(ShaderProgram program);

  ShaderProgram program_;
  Texture white_;
  VertexArray grid_;
  GpuBuffer corners_{GL_ARRAY_BUFFER, GpuBuffer::Usage::Static};
  GpuBuffer triangles_{GL_ELEMENT_ARRAY_BUFFER, GpuBuffer::Usage::Static};
  GLint model_, viewProjection_, size_, pivot_, tileSize_, uvOffset_, colour_, cameraPosition_, fogColour_, fogDensity_;
};

}  // namespace plat::gfx
