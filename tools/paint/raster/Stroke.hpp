#pragma once

#include "raster/Path.hpp"

namespace paint {

// Outlines of lines, to be filled like any other shape.
namespace stroke {

// A polyline drawn with a round pen of the given width: round caps and joins.
Path round(const Points& line, float width);
// A smooth line whose width goes from `startWidth` to `endWidth`, with round ends;
// a width of 0 gives a point.
Path tapered(const Points& line, float startWidth, float endWidth);

}  // namespace stroke
}  // namespace paint
