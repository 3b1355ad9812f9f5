// Paints every sprite and texture of the game into an assets folder, the same bytes on
// every run. Usage: airrace_paint ASSETS_FOLDER [FILE_PREFIX]
#include <cstdio>
#include <filesystem>
#include <string>

#include "Picture.hpp"
#include "raster/PngFile.hpp"

namespace {

// The groups are copied one after another in the listed order, so this list also fixes the order
// in which the pictures are painted.
paint::Pictures everyPicture() {
  paint::Pictures all;
  for (auto&& group : {paint::pilotPictures(), paint::framePictures(), paint::backdropPictures(), paint::controlPictures(), paint::iconPictures(),
                       paint::logoPictures(), paint::texturePictures(), paint::skylinePictures(), paint::bannerPictures()}) {
    all.insert(all.end(), group.begin(), group.end());
  }
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s ASSETS_FOLDER [FILE_PREFIX]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::string only = argc > 2 ? argv[2] : "";
  for (const paint::Picture& picture : everyPicture()) {
    // Compares only the first only.size() characters of the name. An empty prefix matches
    // everything, so leaving it out paints the whole set; a name shorter than the prefix counts as
    // different and is skipped.
    if (picture.file.compare(0, only.size(), only) != 0) continue;
    paint::Canvas canvas(picture.width, picture.height);
    paint::Painter painter(canvas);
    painter.setWrap(picture.tilesAcross, picture.tilesDown);
    picture.draw(painter);
    const std::filesystem::path file = root / picture.file;
    std::filesystem::create_directories(file.parent_path());
    if (!paint::writePng(canvas, file)) {
      std::fprintf(stderr, "could not write %s\n", file.c_str());
      // The first failed write ends the run, leaving the files already written in place.
      return 1;
    }
  }
  return 0;
}
