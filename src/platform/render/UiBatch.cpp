/*
 * Collects interface quads on the CPU and draws them in one pass. Each add call opens or extends a
 * run, then appends four vertices per quad, so runs_ and vertices_ describe the same quads in the
 * same order. draw uploads the vertices, issues one indexed call per run with the image or text
 * program, and empties both lists. The index buffer holds the same pattern for every quad, so it
 * is rebuilt only when a batch outgrows it.
 */
#include "platform/render/UiBatch.hpp"

#include "platform/render/CameraView.hpp"
#include "platform/render/Font.hpp"

#include <glm/common.hpp>

namespace plat::gfx {

namespace {

std::uint32_t packColour(const glm::vec4& colour) {
  // Adding 0.5 makes the truncating casts round: 0.5 becomes 128 and 1.0 stays 255. Clamping first
  // keeps each channel within its own byte.
  const glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
  return static_cast<std::uint32_t>(c.x) | (static_cast<std::uint32_t>(c.y) << 8) |
         (static_cast<std::uint32_t>(c.z) << 16) | (static_cast<std::uint32_t>(c.w) << 24);
}

}  // namespace

std::optional<UiBatch> UiBatch::create(const std::filesystem::path& shaderDirectory, std::string& error) {
  auto image = ShaderProgram::load(shaderDirectory, "ui", error);
  if (!image) return std::nullopt;
  auto text = ShaderProgram::load(shaderDirectory, "text", error);
  if (!text) return std::nullopt;
  return UiBatch(std::move(*image), std::move(*text));
}

UiBatch::UiBatch(ShaderProgram imageProgram, ShaderProgram textProgram)
    : imageProgram_(std::move(imageProgram)),
      textProgram_(std::move(textProgram)),
      imageProjection_(imageProgram_.location("uProjection")),
      textProjection_(textProgram_.location("uProjection")),
      atlasSize_(textProgram_.location("uAtlasSize")),
      white_(Texture::white()) {
  imageProgram_.set("uTexture", 0);
  textProgram_.set("uAtlas", 0);
  vertexArray_.bind();
  // An attribute remembers the array buffer bound when it is set up, so this bind has to come
  // before the three attributes.
  vertexBuffer_.bind();
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
  VertexArray::floatAttribute(0, 2, stride, offsetof(Vertex, position));
  VertexArray::floatAttribute(1, 2, stride, offsetof(Vertex, uv));
  VertexArray::normalizedBytesAttribute(2, 4, stride, offsetof(Vertex, colour));
  indexBuffer_.bind();
  glBindVertexArray(0);
  ensureIndices(256);
}

// Call before pushQuad, since firstQuad is the count of quads so far. Only the last run is
// compared, which keeps the drawing order: textures A, B, A make three runs.
void UiBatch::startRun(const Texture* texture, const Font* font, Kind kind) {
  if (!runs_.empty()) {
    const Run& last = runs_.back();
    if (last.texture == texture && last.font == font && last.kind == kind) return;
  }
  runs_.push_back({texture, font, kind, quadCount(), 0});
}

void UiBatch::pushQuad(const Rect& area, const Rect& uv, std::uint32_t colour, bool uvTopDown) {
  const float left = area.x, right = area.x + area.width, top = area.y, bottom = area.y + area.height;
  // Image uvs start at the picture's bottom, atlas texels at its top.
  const float uvTop = uvTopDown ? uv.y : uv.y + uv.height;
  const float uvBottom = uvTopDown ? uv.y + uv.height : uv.y;
  vertices_.push_back({{left, top}, {uv.x, uvTop}, colour});
  vertices_.push_back({{right, top}, {uv.x + uv.width, uvTop}, colour});
  vertices_.push_back({{right, bottom}, {uv.x + uv.width, uvBottom}, colour});
  vertices_.push_back({{left, bottom}, {uv.x, uvBottom}, colour});
  // Counts the quad into the open run, so startRun must have been called since the batch was last
  // emptied.
  ++runs_.back().quads;
}

void UiBatch::addRect(const Rect& area, const glm::vec4& colour) {
  startRun(nullptr, nullptr, Kind::Image);
  pushQuad(area, {0.0f, 0.0f, 1.0f, 1.0f}, packColour(colour), false);
}

void UiBatch::addImage(const Rect& area, const Texture& texture, const glm::vec4& colour, const Rect& uv) {
  startRun(&texture, nullptr, Kind::Image);
  pushQuad(area, uv, packColour(colour), false);
}

void UiBatch::addText(Font& font, const TextLabel& label) {
  glyphScratch_.clear();
  layoutText(font, label, glyphScratch_);
  // Text with no visible glyphs opens no run, so it does not split the quads around it.
  if (glyphScratch_.empty()) return;
  startRun(&font.atlasTexture(), &font, Kind::Glyphs);
  const std::uint32_t colour = packColour(label.colour);
  for (const GlyphQuad& glyph : glyphScratch_) pushQuad(glyph.screen, glyph.atlas, colour, true);
}

void UiBatch::ensureIndices(std::size_t quads) {
  if (quads <= indexedQuads_) return;
  // The first build takes the asked size, later ones double: 256 with 700 wanted goes through 512
  // to 1024.
  std::size_t count = indexedQuads_ == 0 ? quads : indexedQuads_;
  while (count < quads) count *= 2;
  std::vector<std::uint32_t> indices;
  indices.reserve(count * 6);
  for (std::size_t q = 0; q < count; ++q) {
    // Quad 2 starts at vertex 8 and gets the indices 8, 9, 10, 8, 10, 11.
    const auto v = static_cast<std::uint32_t>(q * 4);
    // Clockwise on screen, like everything else that faces the camera.
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(v + corner);
  }
  // The element buffer binding belongs to the bound vertex array, so the upload is done with this
  // one bound.
  vertexArray_.bind();
  indexBuffer_.upload(std::span<const std::uint32_t>(indices));
  glBindVertexArray(0);
  indexedQuads_ = count;
}

void UiBatch::draw(const glm::vec2& screenSize, DrawCounter& counter) {
  if (!vertices_.empty()) {
    // Must come before the bind below: growing the indices leaves no vertex array bound.
    ensureIndices(quadCount());
    vertexArray_.bind();
    vertexBuffer_.upload(std::span<const Vertex>(vertices_));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const glm::mat4 projection = screenProjection(screenSize);
    // Uniforms stay with their program, so setting the projection once in each serves all the
    // runs.
    imageProgram_.use();
    ShaderProgram::set(imageProjection_, projection);
    textProgram_.use();
    ShaderProgram::set(textProjection_, projection);
    for (const Run& run : runs_) {
      if (run.kind == Kind::Glyphs) {
        textProgram_.use();
        // Glyph uvs are in atlas texels, so the text program is given the atlas size, read at draw
        // time.
        ShaderProgram::set(atlasSize_, glm::vec2(run.font->atlasSize()));
      } else {
        imageProgram_.use();
      }
      (run.texture != nullptr ? *run.texture : white_).bind(0);
      // The last argument is a byte offset into the index buffer: a run starting at quad 3 begins
      // at 3 * 6 * 4 = 72.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(run.firstQuad * 6 * sizeof(std::uint32_t)));
      counter.add(run.quads * 2);
    }
    glBindVertexArray(0);
    // Depth writes go back on because a later depth clear obeys this mask too.
    glDepthMask(GL_TRUE);
  }
  vertices_.clear();
  runs_.clear();
}

// A tile size of zero or less on an axis stretches the texture once across it: 300 by 50 with
// tiles of 100 by 0 gives a uv 3 wide and 1 high.
Rect tiledUv(const glm::vec2& drawnSize, const glm::vec2& tileSize) {
  return {0.0f, 0.0f, tileSize.x > 0.0f ? drawnSize.x / tileSize.x : 1.0f,
          tileSize.y > 0.0f ? drawnSize.y / tileSize.y : 1.0f};
}

}  // namespace plat::gfx
