#pragma once

#include <filesystem>

#include "raster/Canvas.hpp"

namespace paint {

// Writes the canvas as an 8-bit PNG, RGB when no pixel is see-through and RGBA
// otherwise, each row filtered as packs best and deflated by zlib at its strongest,
// so the files are as small as lossless PNG gets them without a slow search. Fully clear pixels next to drawn ones take
// their neighbours' colour, so that filtering and mipmaps do not pull dark fringes into
// the edges; further out they stay clear black, which packs best.
bool writePng(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace paint
