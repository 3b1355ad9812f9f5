#pragma once

#include "platform/render/GlyphAtlas.hpp"
#include "platform/render/Rect.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace plat::gfx {

// The fonts the interface uses, from the system's fonts-dejavu-core package.
namespace fonts {
inline constexpr const char* dejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* dejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace fonts

// A FreeType face whose glyphs are rasterised on first use at each pixel size
// and kept in its own glyph atlas. Needs a current GL context.
class Font {
 public:
  struct Glyph {
    // Where the bitmap sits in the atlas, in texels from its top-left.
    Rect atlas;
    // From the pen (on the baseline) to the bitmap's top-left, y downwards.
    glm::vec2 bearing{0.0f};
    float advance = 0.0f;
    std::uint32_t index = 0;
  };
  struct Metrics {
    float ascender = 0.0f;   // baseline to the top of the tallest letters
    float descender = 0.0f;  // baseline to the lowest descent, positive
    float lineHeight = 0.0f;
  };

  static std::optional<Font> open(const std::filesystem::path& file, std::string& error);

  // The glyph of a code point at a pixel size (clamped to 1..maxPixelSize).
  // Code points the face lacks draw as its missing-glyph box.
  const Glyph& glyph(char32_t codepoint, int pixelSize);
  // The pen adjustment between two neighbouring glyphs, in pixels at pixelSize.
  float kerning(const Glyph& left, const Glyph& right, int pixelSize) const;
  Metrics metrics(int pixelSize);
  bool hasKerning() const;

  const Texture& atlasTexture() const { return atlas_.texture(); }
  glm::ivec2 atlasSize() const { return atlas_.size(); }

  static constexpr int maxPixelSize = 256;

  // FreeType's handles, kept opaque so that its headers stay out of ours.
  struct FaceDeleter {
    void operator()(void* face) const;
  };
  struct LibraryDeleter {
    void operator()(void* library) const;
  };

 private:
  Font(std::unique_ptr<void, LibraryDeleter> library, std::unique_ptr<void, FaceDeleter> face);
  void useSize(int pixelSize);

  std::unique_ptr<void, LibraryDeleter> library_;
  std::unique_ptr<void, FaceDeleter> face_;
  GlyphAtlas atlas_;
  int currentSize_ = 0;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<int, Metrics> metrics_;
};

}  // namespace plat::gfx
