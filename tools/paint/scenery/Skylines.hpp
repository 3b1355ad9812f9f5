#pragma once

#include "raster/Painter.hpp"

// The eight scenery strips, one per track.
namespace paint::skyline {

void drawHarbour(Painter& p);
void drawWindmillHills(Painter& p);
void drawMesas(Painter& p);
void drawSnowPeaks(Painter& p);
void drawPalmIslands(Painter& p);
void drawDuskCity(Painter& p);
void drawAutumnCastle(Painter& p);
void drawVolcanoNight(Painter& p);

}  // namespace paint::skyline
