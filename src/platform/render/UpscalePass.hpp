#pragma once

#include "platform/render/DrawCounter.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/VertexArray.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace plat::gfx {

// Stretches a picture over the whole viewport, opaque, with the picture's own
// (linear) filtering: the world drawn at a lower resolution, brought up to the
// drawable's before the interface is drawn over it.
class UpscalePass {
 public:
  static std::optional<UpscalePass> create(const std::filesystem::path& shaderDirectory, std::string& error);

  void draw(const Texture& picture, DrawCounter& counter);

 private:
  explicit UpscalePass(ShaderProgram program);

  ShaderProgram program_;
  VertexArray noVertices_;
};

}  // namespace plat::gfx
