#pragma once

#include "raster/Painter.hpp"
#include "pilots/PilotLook.hpp"

namespace paint {

// A small sewn-on flag in the box (0, 0) to (36, 24): colour bands and simple
// shapes, no lettering. Draws nothing for Flag::None.
void drawFlagPatch(Painter& painter, Flag flag);

}  // namespace paint
