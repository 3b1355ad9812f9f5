/*
 * Paints a city at dusk in layers, from a faint glow through three rows of buildings to the street
 * with its lamps. For each row blocks() lays out the walls, and then windows and, on the two rear
 * rows, roof shapes are added. One seeded Dice runs through the rows, so another draw in an early
 * row changes the later ones too.
 */
#include "scenery/SkylineKit.hpp"
#include "scenery/Skylines.hpp"
#include "raster/Stroke.hpp"

namespace paint::skyline {
namespace {

constexpr float kStreet = 234;
constexpr Rgba kLit = Rgba::hex(0xffd77a);

struct Block {
  float x0;
  float x1;
  float top;
};

// Blocks side by side once round the strip, starting a little way in so that the strip's
// edge falls inside a block rather than on a wall.
std::vector<Block> blocks(Dice& dice, float minWidth, float maxWidth, float low, float high) {
  std::vector<Block> out;
  const float start = minWidth / 2;
  float x = start;
  // Stops when no more than minWidth is left, so a small gap may remain at the end. The last block
  // is cut at start + kWidth, which with a minWidth of 24 lies 12 past the strip's width.
  while (x < start + kWidth - minWidth) {
    const float w = std::min(dice.between(minWidth, maxWidth), start + kWidth - x);
    // The random gap comes off the block but not off the step to the next one, so it stays open as
    // sky. Braces evaluate from left to right, which fixes the order of the two draws.
    out.push_back({x, x + w - dice.between(0, 6), kStreet - dice.between(low, high)});
    x += w;
  }
  return out;
}

void windowsGrid(Painter& p, Dice& dice, const Block& b, Rgba dark, float litShare) {
  for (float y = b.top + 8; y < kStreet - 6; y += 9) {
    // Windows are 4 wide every 8 and stay more than 3 clear of the right wall: a block from 0 to
    // 30 has them at 5, 13 and 21.
    for (float x = b.x0 + 5; x + 4 < b.x1 - 3; x += 8) {
      // Each window takes one draw, lit or dark, so a change of the grid's size also shifts the
      // buildings that follow.
      const bool lit = dice.between(0, 1) < litShare;
      p.fill(Path::rect({x, y}, {x + 4, y + 5}), lit ? kLit : dark);
    }
  }
}

void roofTop(Painter& p, Dice& dice, const Block& b, Rgba colour) {
  const float mid = (b.x0 + b.x1) / 2;
  // The results without a case of their own leave the roof flat.
  switch (dice.below(5)) {
    case 0:
      p.fill(stroke::round({{mid, b.top}, {mid, b.top - 26}}, 2), colour);
      p.fill(Path::circle({mid, b.top - 27}, 2.4f), Rgba::hex(0xff4a4a));
      break;
    case 1:
      p.fill(Path::rect({b.x0 + 5, b.top - 10}, {b.x1 - 5, b.top}), colour);
      p.fill(Path::rect({b.x0 + 11, b.top - 18}, {b.x1 - 11, b.top - 10}), colour);
      break;
    case 2:
      // The ellipse is centred on the roof line, so its upper half stands out as a dome 12 high.
      p.fill(Path::ellipse({mid, b.top}, {(b.x1 - b.x0) / 2 - 2, 12}), colour);
      break;
    default:
      break;
  }
}

void needleTower(Painter& p, float x, Rgba colour) {
  p.fill(Path::polygon({{x - 7, kStreet}, {x - 3, 70}, {x + 3, 70}, {x + 7, kStreet}}), colour);
  p.fill(Path::ellipse({x, 78}, {17, 8}), colour);
  p.fill(Path::rect({x - 13, 76}, {x + 13, 79}), kLit);
  p.fill(stroke::round({{x, 70}, {x, 34}}, 2), colour);
  p.fill(Path::circle({x, 33}, 2.6f), Rgba::hex(0xff4a4a));
}

}  // namespace

void drawDuskCity(Painter& p) {
  p.fill(band(60), Paint::vertical(60, Rgba::hex(0xff9a5a, 0), kHeight, Rgba::hex(0xff9a5a, 0.5f)));
  Dice dice(6);
  const Rgba far = Rgba::hex(0x9a86b8);
  // The whole row is laid out before its first roof is drawn, since the range is evaluated once;
  // its draws come first in the sequence.
  for (const Block& b : blocks(dice, 24, 46, 60, 150)) {
    p.fill(Path::rect({b.x0, b.top}, {b.x1, kStreet}), far);
    roofTop(p, dice, b, far);
  }
  // Drawn between the far and the middle row, so nearer buildings can hide its foot.
  needleTower(p, 610, Rgba::hex(0x6f5e96));
  const Rgba middle = Rgba::hex(0x5b4b86);
  for (const Block& b : blocks(dice, 30, 56, 40, 110)) {
    p.fill(Path::rect({b.x0, b.top}, {b.x1, kStreet}), Paint::vertical(b.top, middle.shaded(1.1f), kStreet, middle.shaded(0.85f)));
    // A darker strip down the right edge gives the block a shaded side.
    p.fill(Path::rect({b.x1 - 5, b.top}, {b.x1, kStreet}), middle.shaded(0.75f));
    roofTop(p, dice, b, middle);
    windowsGrid(p, dice, b, middle.shaded(0.78f), 0.35f);
  }
  const Rgba near = Rgba::hex(0x352b5c);
  // The front row is the lowest, 16 to 56 high, so that the rows behind show above it.
  for (const Block& b : blocks(dice, 40, 70, 16, 56)) {
    p.fill(Path::rect({b.x0, b.top}, {b.x1, kStreet}), near);
    p.fill(Path::rect({b.x0, b.top}, {b.x1, b.top + 3}), near.shaded(1.3f));
    windowsGrid(p, dice, b, near.shaded(0.8f), 0.5f);
  }
  p.fill(band(kStreet), Paint::vertical(kStreet, Rgba::hex(0x2a2248), kHeight, Rgba::hex(0x1c1634)));
  for (int lamp = 0; lamp < 21; ++lamp) {
    // Dividing the width by the number of lamps makes the step from the last lamp over the strip's
    // edge to the first equal to the others.
    const float x = 12 + kWidth / 21 * static_cast<float>(lamp);
    p.fill(stroke::round({{x, kStreet + 2}, {x, kStreet - 12}}, 1.6f), Rgba::hex(0x15102a));
    p.fill(Path::circle({x, kStreet - 13}, 3), kLit);
    // The halo fades to alpha 0 exactly at its radius of 7, so its rim leaves no visible edge.
    p.fill(Path::circle({x, kStreet - 13}, 7), Paint::radial({x, kStreet - 13}, {7, 7}, {{0, kLit.withAlpha(0.45f)}, {1, kLit.withAlpha(0)}}));
  }
  for (float x = 0; x < kWidth; x += 16) p.fill(Path::rect({x, 246}, {x + 8, 248}), Rgba::hex(0x5a4a80));
}

}  // namespace paint::skyline
