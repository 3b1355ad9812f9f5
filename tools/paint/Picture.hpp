#pragma once

#include <functional>
#include <string>
#include <vector>

#include "raster/Painter.hpp"

namespace paint {

// One file to paint: where it goes below assets/, its size, and how it is drawn.
struct Picture {
  std::string file;
  int width;
  int height;
  std::function<void(Painter&)> draw;
  bool tilesAcross = false;
  bool tilesDown = false;
};

using Pictures = std::vector<Picture>;

Pictures pilotPictures();
Pictures framePictures();
Pictures backdropPictures();
Pictures controlPictures();
Pictures iconPictures();
Pictures logoPictures();
Pictures texturePictures();
Pictures skylinePictures();
Pictures bannerPictures();

}  // namespace paint
