#pragma once

#include <array>

namespace plat {

// How a text sits in its rectangle, and how an image fills its own. The names are
// the ones scene files use.
enum class HorizontalAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
// Simple stretches the sprite over the rectangle; tiled repeats it at its own size;
// sliced keeps its borders and stretches its middle (see Image).
enum class ImageType { Simple, Tiled, Sliced };

constexpr std::array<const char*, 3> enumNames(HorizontalAlignment) { return {"left", "centre", "right"}; }
constexpr std::array<const char*, 3> enumNames(VerticalAlignment) { return {"top", "middle", "bottom"}; }
constexpr std::array<const char*, 3> enumNames(ImageType) { return {"simple", "tiled", "sliced"}; }

}  // namespace plat
