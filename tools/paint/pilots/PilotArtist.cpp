/*
 * Layers one pilot: each piece paints over the ones before it, the helmet last.
 */
#include "pilots/PilotArtist.hpp"

namespace paint::pilot {

void draw(Painter& painter, const PilotLook& look) {
  drawBody(painter, look);
  drawHairBehind(painter, look);
  drawScarf(painter, look);
  drawFace(painter, look);
  drawFringe(painter, look);
  drawHelmet(painter, look);
}

}  // namespace paint::pilot
