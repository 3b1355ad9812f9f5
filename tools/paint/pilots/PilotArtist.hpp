#pragma once

#include "raster/Painter.hpp"
#include "pilots/PilotLook.hpp"

namespace paint::pilot {

// The pilot's head and shoulders in a 256 x 256 frame, through the painter's transform.
// Nothing is drawn behind the pilot.
void draw(Painter& painter, const PilotLook& look);

// The pieces, back to front.
void drawBody(Painter& painter, const PilotLook& look);
void drawHairBehind(Painter& painter, const PilotLook& look);
void drawScarf(Painter& painter, const PilotLook& look);
void drawFace(Painter& painter, const PilotLook& look);
void drawFringe(Painter& painter, const PilotLook& look);
void drawHelmet(Painter& painter, const PilotLook& look);

// The outline of the face, for shadows.
Path faceOutline();

}  // namespace paint::pilot
