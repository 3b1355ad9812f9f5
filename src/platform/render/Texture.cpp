/*
 * Turns pixel data into GL textures and keeps their smaller mip levels in step with it. The
 * loaders all end in create, whose constructor sets wrap and filter on a new GL name before
 * specify uploads the texels, and resize goes through specify again under the same name. When a
 * mipmapped filter is chosen, specify builds the chain on the CPU by halving, while update leaves
 * that to GL. Creating or changing a texture leaves it bound on whichever unit is active, so
 * callers must bind their own before drawing.
 */
#include "platform/render/Texture.hpp"

#include "platform/render/Png.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace plat::gfx {

namespace {

GLuint newTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  return id;
}

GLenum internalFormat(Texture::Format f) { return f == Texture::Format::Rgba8 ? GL_RGBA8 : GL_R8; }
GLenum pixelFormat(Texture::Format f) { return f == Texture::Format::Rgba8 ? GL_RGBA : GL_RED; }

// Zero for an empty or negative size, so a bad size never wraps into a huge count. A 3 by 2
// picture takes 24 bytes as Rgba8 and 6 as R8.
std::size_t bytesFor(Texture::Format f, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return 0;
  return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * (f == Texture::Format::Rgba8 ? 4u : 1u);
}

bool mipmapped(TextureFilter f) { return f == TextureFilter::Mipmapped || f == TextureFilter::MipmappedNearestLevel; }

// The next mip level down: each texel the mean of the two by two it covers, the
// last row or column counted twice where a side is odd.
std::vector<std::uint8_t> halved(std::span<const std::uint8_t> texels, glm::ivec2 size, int channels,
                                 glm::ivec2& halfSize) {
  // A side never drops below 1: 5 by 1 becomes 2 by 1, then 1 by 1.
  halfSize = glm::max(size / 2, glm::ivec2(1));
  std::vector<std::uint8_t> half(static_cast<std::size_t>(halfSize.x) * static_cast<std::size_t>(halfSize.y) *
                                 static_cast<std::size_t>(channels));
  const auto at = [&](int x, int y, int c) {
    // The clamp takes effect only on a side of 1, where 2 * x + 1 would be past the end and texel
    // 0 is read again.
    const std::size_t i = (static_cast<std::size_t>(std::min(y, size.y - 1)) * static_cast<std::size_t>(size.x) +
                           static_cast<std::size_t>(std::min(x, size.x - 1))) * static_cast<std::size_t>(channels);
    return static_cast<unsigned>(texels[i + static_cast<std::size_t>(c)]);
  };
  std::size_t out = 0;
  for (int y = 0; y < halfSize.y; ++y)
    for (int x = 0; x < halfSize.x; ++x)
      for (int c = 0; c < channels; ++c) {
        const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
        // Adding 2 rounds to nearest: 1 + 2 + 2 + 2 = 7 gives 9 / 4 = 2. The largest sum, 1020,
        // gives 255, so the byte cannot overflow.
        half[out++] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
  return half;
}

GLint minFilter(TextureFilter f) {
  switch (f) {
    case TextureFilter::Nearest:
      return GL_NEAREST;
    case TextureFilter::Linear:
      return GL_LINEAR;
    case TextureFilter::Mipmapped:
      return GL_LINEAR_MIPMAP_LINEAR;
    case TextureFilter::MipmappedNearestLevel:
      return GL_LINEAR_MIPMAP_NEAREST;
  }
  return GL_LINEAR;
}

}  // namespace

Texture::Texture(Format format, glm::ivec2 size, TextureSampling sampling)
    : name_(newTexture()), format_(format), size_(size), sampling_(sampling) {
  glBindTexture(GL_TEXTURE_2D, name_.id());
  const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter(sampling.filter));
  // Magnification has no mip levels to choose from and GL takes only these two filters here, so
  // both mipmapped kinds become GL_LINEAR.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
}

Texture Texture::create(Format format, glm::ivec2 size, std::span<const std::uint8_t> pixels, TextureSampling sampling) {
  Texture texture(format, size, sampling);
  texture.specify(pixels);
  return texture;
}

Texture Texture::fromImage(const Image& image, TextureSampling sampling) {
  // Image rows run top-down; GL's first row is the bottom one. Flip so that uv
  // (0, 0) is the picture's bottom-left corner, as every shader here expects.
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> flipped(image.rgba.size());
  for (int y = 0; y < image.height; ++y) {
    // With a height of 3, output row 0 comes from image row 2, row 1 from itself and row 2 from
    // row 0.
    const auto from = image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(image.height - 1 - y) * row);
    std::copy(from, from + static_cast<std::ptrdiff_t>(row), flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
  }
  return create(Format::Rgba8, {image.width, image.height}, flipped, sampling);
}

std::optional<Texture> Texture::loadPng(const std::filesystem::path& path, TextureSampling sampling) {
  auto image = plat::gfx::loadPng(path);
  if (!image) return std::nullopt;
  return fromImage(*image, sampling);
}

Texture Texture::white() {
  static constexpr std::array<std::uint8_t, 4> texel{255, 255, 255, 255};
  return create(Format::Rgba8, {1, 1}, texel, {TextureFilter::Nearest, TextureWrap::Repeat});
}

void Texture::bind(GLuint unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name_.id());
}

// Reads size_, format_ and sampling_, so they must be set before the call.
void Texture::specify(std::span<const std::uint8_t> pixels) {
  glBindTexture(GL_TEXTURE_2D, name_.id());
  // GL assumes rows padded to 4 bytes by default; an R8 row 5 texels wide would then be read as 8
  // bytes and the picture would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Too few texels leaves the contents undefined rather than reading past them.
  const bool filled = !pixels.empty() && pixels.size() >= bytesFor(format_, size_);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat(format_)), size_.x, size_.y, 0, pixelFormat(format_),
               GL_UNSIGNED_BYTE, filled ? pixels.data() : nullptr);
  if (!mipmapped(sampling_.filter)) return;
  // The smaller levels must exist even with undefined contents, as a mipmapped filter on an
  // incomplete chain does not sample the texture.
  if (!filled) {
    glGenerateMipmap(GL_TEXTURE_2D);
    return;
  }
  // Made here rather than by glGenerateMipmap: a software driver compiles a shader
  // for its first mipmap generation, a twentieth of a second at start-up.
  const int channels = format_ == Format::Rgba8 ? 4 : 1;
  // pixels may be longer than level 0 needs; only the texels of that level are copied.
  std::vector<std::uint8_t> level(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(bytesFor(format_, size_)));
  glm::ivec2 levelSize = size_;
  // Runs until both sides are 1, which completes the chain: 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1
  // as levels 1 to 3.
  for (GLint n = 1; levelSize.x > 1 || levelSize.y > 1; ++n) {
    glm::ivec2 halfSize;
    // halved returns a new vector, so level stays intact while it is being read and is replaced
    // only afterwards.
    level = halved(level, levelSize, channels, halfSize);
    levelSize = halfSize;
    glTexImage2D(GL_TEXTURE_2D, n, static_cast<GLint>(internalFormat(format_)), levelSize.x, levelSize.y, 0,
                 pixelFormat(format_), GL_UNSIGNED_BYTE, level.data());
  }
}

void Texture::update(glm::ivec2 offset, glm::ivec2 size, std::span<const std::uint8_t> pixels) {
  // A rectangle with too few texels, or with no area, is ignored without a report.
  if (pixels.size() < bytesFor(format_, size) || bytesFor(format_, size) == 0) return;
  glBindTexture(GL_TEXTURE_2D, name_.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, offset.x, offset.y, size.x, size.y, pixelFormat(format_), GL_UNSIGNED_BYTE,
                  pixels.data());
  if (mipmapped(sampling_.filter)) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::resize(glm::ivec2 size, std::span<const std::uint8_t> pixels) {
  // Set first, because specify takes the new dimensions from size_.
  size_ = size;
  specify(pixels);
}

}  // namespace plat::gfx
