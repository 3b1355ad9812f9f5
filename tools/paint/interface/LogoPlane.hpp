#pragma once

#include "raster/Painter.hpp"

namespace paint {

// The logo's biplane, nose to the right, centred on the origin: about 300 by 140 units.
void drawLogoPlane(Painter& p);

}  // namespace paint
