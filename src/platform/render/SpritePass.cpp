#include "platform/render/SpritePass.hpp"

#include <cstdint>
#include <vector>

namespace plat::gfx {

namespace {

// Cells of the grid a sprite is drawn as, each way. The fog is worked out at the
// grid's corners and interpolated: across a cell of the sea (20 km by 12 km) it
// changes by well under a step of colour, and a pixel is left with a texture read
// and a blend instead of a square root and an exponential at full precision.
constexpr int kCells = 32;
constexpr int kCorners = kCells + 1;
constexpr int kIndices = kCells * kCells * 6;

std::vector<glm::vec2> gridCorners() {
  std::vector<glm::vec2> corners;
  corners.reserve(kCorners * kCorners);
  for (int y = 0; y < kCorners; ++y)
    for (int x = 0; x < kCorners; ++x) corners.emplace_back(static_cast<float>(x) / kCells, static_cast<float>(y) / kCells);
  return corners;
}

std::vector<std::uint16_t> gridTriangles() {
  std::vector<std::uint16_t> indices;
  indices.reserve(kIndices);
  for (int y = 0; y < kCells; ++y)
    for (int x = 0; x < kCells; ++x) {
      const auto at = [](int cx, int cy) { return static_cast<std::uint16_t>(cy * kCorners + cx); };
      for (std::uint16_t i : {at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y), at(x + 1, y + 1), at(x, y + 1)})
        indices.push_back(i);
    }
  return indices;
}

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
  grid_.bind();
  const std::vector<glm::vec2> corners = gridCorners();
  corners_.upload(std::span<const glm::vec2>(corners));
  VertexArray::floatAttribute(0, 2, sizeof(glm::vec2), 0);
  const std::vector<std::uint16_t> triangles = gridTriangles();
  triangles_.upload(std::span<const std::uint16_t>(triangles));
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
  grid_.bind();
  glDrawElements(GL_TRIANGLES, kIndices, GL_UNSIGNED_SHORT, nullptr);
  counter.add(kIndices / 3);
  glBindVertexArray(0);
}

}  // namespace plat::gfx
