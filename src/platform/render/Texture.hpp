#pragma once

#include "platform/render/GlName.hpp"
#include "platform/render/Image.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace plat::gfx {

// Mipmapped blends the two nearest mip levels; MipmappedNearestLevel reads only the
// nearest one, half the work, which looks the same on pictures drawn at a constant
// scale (the interface) but shows seams across surfaces that recede.
enum class TextureFilter { Nearest, Linear, Mipmapped, MipmappedNearestLevel };
enum class TextureWrap { Clamp, Repeat };

struct TextureSampling {
  TextureFilter filter = TextureFilter::Linear;
  TextureWrap wrap = TextureWrap::Repeat;
};

// A 2D texture: RGBA8 pictures, or one 8-bit channel (the glyph atlas). A mipmapped
// texture made from texels gets its smaller levels from a box filter here, not from
// the driver.
class Texture {
 public:
  enum class Format { Rgba8, R8 };

  static Texture fromImage(const Image& image, TextureSampling sampling = {});
  // pixels holds size.x * size.y texels of the format, rows bottom-up as GL
  // reads them, or is empty for undefined contents.
  static Texture create(Format format, glm::ivec2 size, std::span<const std::uint8_t> pixels,
                        TextureSampling sampling = {});
  // Empty when the file is missing or is not a PNG within maxPngSide.
  static std::optional<Texture> loadPng(const std::filesystem::path& path, TextureSampling sampling = {});
  // A 1x1 opaque white texel: "no texture" for shaders that always sample.
  static Texture white();

  void bind(GLuint unit) const;
  // Replaces a rectangle of texels (same format); regenerates mipmaps if used.
  void update(glm::ivec2 offset, glm::ivec2 size, std::span<const std::uint8_t> pixels);
  // Re-specifies the whole texture at a new size; the GL name stays the same.
  void resize(glm::ivec2 size, std::span<const std::uint8_t> pixels);

  glm::ivec2 size() const { return size_; }
  Format format() const { return format_; }
  GLuint id() const { return name_.id(); }

 private:
  Texture(Format format, glm::ivec2 size, TextureSampling sampling);
  void specify(std::span<const std::uint8_t> pixels);

  GlName<ReleaseTexture> name_;
  Format format_;
  glm::ivec2 size_;
  TextureSampling sampling_;
};

}  // namespace plat::gfx
