#include "interface/Lettering.hpp"
#include "Picture.hpp"

namespace paint {
namespace {

constexpr float kWide = 512;
constexpr float kTall = 256;

// A stretched-cloth banner: a deep colour lit from above, a white hem round it.
void drawCloth(Painter& p, Rgba colour) {
  p.fill(Path::rect({0, 0}, {kWide, kTall}), Paint::vertical(0, colour.shaded(1.2f), kTall, colour.shaded(0.75f)));
  Path hem = Path::rect({0, 0}, {kWide, kTall});
  hem.subtract(Path::rect({12, 12}, {kWide - 12, kTall - 12}));
  p.fill(hem, Rgba::hex(0xf7f7f2));
}

// A band of black and white squares across the banner, two rows deep.
void drawChequers(Painter& p, float top) {
  constexpr float kSquare = 32;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < static_cast<int>(kWide / kSquare); ++column) {
      const glm::vec2 min{kSquare * static_cast<float>(column), top + kSquare * static_cast<float>(row)};
      p.fill(Path::rect(min, min + glm::vec2(kSquare)), (row + column) % 2 == 0 ? Rgba::hex(0xf6f6f2) : Rgba::hex(0x1d1d22));
    }
  }
}

void drawStart(Painter& p) {
  drawCloth(p, Rgba::hex(0x1f5fc4));
  drawTitleWord(p, "START", {kWide / 2, kTall / 2 + 4}, 0.72f);
}

void drawFinish(Painter& p) {
  drawCloth(p, Rgba::hex(0xc8302a));
  drawChequers(p, 0);
  drawChequers(p, kTall - 64);
  drawTitleWord(p, "FINISH", {kWide / 2, kTall / 2 + 3}, 0.62f);
}

}  // namespace

Pictures bannerPictures() {
  return {
      {"textures/banner_start.png", static_cast<int>(kWide), static_cast<int>(kTall), drawStart},
      {"textures/banner_finish.png", static_cast<int>(kWide), static_cast<int>(kTall), drawFinish},
  };
}

}  // namespace paint
