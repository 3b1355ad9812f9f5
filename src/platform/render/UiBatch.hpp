#pragma once

#include "platform/render/DrawCounter.hpp"
#include "platform/render/GpuBuffer.hpp"
#include "platform/render/Rect.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/TextLayout.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/VertexArray.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat::gfx {

class Font;

// The interface's quads in screen pixels ((0, 0) top-left), drawn in the order
// they were added, each over the ones before: one draw call per run of quads
// that share a texture. Textures and fonts must live until draw.
class UiBatch {
 public:
  static std::optional<UiBatch> create(const std::filesystem::path& shaderDirectory, std::string& error);

  void addRect(const Rect& area, const glm::vec4& colour);
  // uv is in texture coordinates, (0, 0) the picture's bottom-left; a uv wider
  // than 1 on a repeating texture tiles it (see tiledUv).
  void addImage(const Rect& area, const Texture& texture, const glm::vec4& colour = glm::vec4(1.0f),
                const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});
  void addText(Font& font, const TextLabel& label);

  // Draws everything added since the last draw, then empties the batch.
  void draw(const glm::vec2& screenSize, DrawCounter& counter);
  std::size_t quadCount() const { return vertices_.size() / 4; }

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    std::uint32_t colour;
  };
  enum class Kind { Image, Glyphs };
  struct Run {
    const Texture* texture;  // null: plain colour (the batch's own white texel)
    const Font* font;
    Kind kind;
    std::size_t firstQuad;
    std::size_t quads;
  };

  UiBatch(ShaderProgram imageProgram, ShaderProgram textProgram);
  void startRun(const Texture* texture, const Font* font, Kind kind);
  void pushQuad(const Rect& area, const Rect& uv, std::uint32_t colour, bool uvTopDown);
  void ensureIndices(std::size_t quads);

  ShaderProgram imageProgram_;
  ShaderProgram textProgram_;
  GLint imageProjection_, textProjection_, atlasSize_;
  Texture white_;
  VertexArray vertexArray_;
  GpuBuffer vertexBuffer_{GL_ARRAY_BUFFER, GpuBuffer::Usage::Stream};
  GpuBuffer indexBuffer_{GL_ELEMENT_ARRAY_BUFFER, GpuBuffer::Usage::Static};
  std::size_t indexedQuads_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  std::vector<GlyphQuad> glyphScratch_;
};

// The uv rectangle that repeats a texture every tileSize pixels over drawnSize
// (tiled drawing of an image whose drawn size changes).
Rect tiledUv(const glm::vec2& drawnSize, const glm::vec2& tileSize);

}  // namespace plat::gfx
