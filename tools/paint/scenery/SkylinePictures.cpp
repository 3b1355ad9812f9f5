/*
 * Pairs the scenery painters with 1024 x 256 pictures numbered by their place in the array, so
 * reordering the scenes renames their files: drawMesas, the third, fills textures/skyline3.png.
 */
#include "Picture.hpp"
#include "scenery/Skylines.hpp"

namespace paint {

Pictures skylinePictures() {
  const std::function<void(Painter&)> scenes[] = {
      skyline::drawHarbour,  skyline::drawWindmillHills, skyline::drawMesas,       skyline::drawSnowPeaks,
      skyline::drawPalmIslands, skyline::drawDuskCity,   skyline::drawAutumnCastle, skyline::drawVolcanoNight};
  Pictures out;
  int number = 1;
  for (const auto& scene : scenes) {
    out.push_back({"textures/skyline" + std::to_string(number++) + ".png", 1024, 256, scene, true, false});
  }
  return out;
}

}  // namespace paint
