/*
 * Paints an autumn skyline from back to front: a far ridge, a hill with a castle on it, three rows
 * of trees and a near ridge. Later fills cover earlier ones, so the order of the calls is the
 * depth of the scene. The trees draw their places, sizes and colours from one seeded Dice, so
 * adding or removing a draw changes the trees after it.
 */
#include "scenery/SkylineKit.hpp"
#include "scenery/Skylines.hpp"
#include "raster/Stroke.hpp"

namespace paint::skyline {
namespace {

const std::vector<Wave> kHills{{14, 2, 2.4f}, {6, 5, 0.7f}};
const Rgba kLeaves[] = {Rgba::hex(0xe87a2e), Rgba::hex(0xcc4a2c), Rgba::hex(0xf2b43a), Rgba::hex(0xa8562a), Rgba::hex(0xd9922f)};
constexpr Rgba kStone = Rgba::hex(0xb3b0b4);
constexpr Rgba kRoof = Rgba::hex(0x5a4f8a);

void battlements(Painter& p, float x0, float x1, float top, Rgba colour) {
  // Teeth 5 wide every 8 leave gaps of 3, and the last is cut at x1: a wall 140 wide ends with a
  // tooth from 136 to 140. They reach 1 into the wall so that no seam shows.
  for (float x = x0; x < x1 - 1; x += 8) p.fill(Path::rect({x, top - 6}, {std::min(x + 5, x1), top + 1}), colour);
}

void tower(Painter& p, float x, float halfWidth, float top, float bottom) {
  p.fill(Path::rect({x - halfWidth, top}, {x + halfWidth, bottom}),
         Paint::linear({x - halfWidth, 0}, {x + halfWidth, 0}, {{0, kStone.shaded(1.08f)}, {0.6f, kStone}, {1, kStone.shaded(0.75f)}}));
  // The roof overhangs the walls by 4 on both sides and rises 2.6 half-widths, 33.8 for a
  // half-width of 13.
  p.fill(Path::polygon({{x - halfWidth - 4, top + 1}, {x, top - halfWidth * 2.6f}, {x + halfWidth + 4, top + 1}}), kRoof);
  const float tip = top - halfWidth * 2.6f;
  p.fill(stroke::round({{x, tip}, {x, tip - 14}}, 1.4f), Rgba::hex(0x4a4040));
  p.fill(Path::polygon({{x + 0.7f, tip - 14}, {x + 13, tip - 10}, {x + 0.7f, tip - 6}}), Rgba::hex(0xe8413a));
  // The limit leaves more than 3 units of wall below the last slit, which is 9 tall.
  for (float y = top + 10; y < bottom - 12; y += 18) p.fill(Path::roundedRect({x - 2, y}, {x + 2, y + 9}, 2), Rgba::hex(0x3a3440));
}

void castle(Painter& p, float x, float ground) {
  const float wallTop = ground - 44;
  p.fill(Path::rect({x - 70, wallTop}, {x + 70, ground + 8}), Paint::vertical(wallTop, kStone, ground, kStone.shaded(0.85f)));
  battlements(p, x - 70, x + 70, wallTop, kStone);
  const float keepTop = ground - 82;
  p.fill(Path::rect({x - 26, keepTop}, {x + 26, ground}), Paint::vertical(keepTop, kStone.shaded(1.05f), ground, kStone.shaded(0.88f)));
  battlements(p, x - 26, x + 26, keepTop, kStone.shaded(1.05f));
  p.fill(Path::roundedRect({x - 11, ground - 26}, {x + 11, ground + 8}, 11), Rgba::hex(0x3a3036));
  p.fill(Path::roundedRect({x - 5, keepTop + 14}, {x + 5, keepTop + 28}, 5), Rgba::hex(0xffd36a));
  tower(p, x - 74, 13, ground - 68, ground + 8);
  tower(p, x + 74, 13, ground - 64, ground + 8);
  // The two slim towers stand on the keep, with their feet 4 below its top so that they overlap
  // it. They are drawn after the keep for that reason.
  tower(p, x - 30, 9, ground - 96, keepTop + 4);
  tower(p, x + 30, 9, ground - 90, keepTop + 4);
}

}  // namespace

void drawAutumnCastle(Painter& p) {
  p.fill(ridge(160, {{10, 2, 0.2f}, {6, 4, 1.9f}}), Paint::vertical(130, Rgba::hex(0xe3b888), 230, Rgba::hex(0xd29c6a)));
  const float castleX = 560;
  // Uses the same base and waves as the hill filled next, so the castle follows when kHills
  // changes. The 2 lifts it slightly, as y grows downwards.
  const float ground = heightAt(184, kHills, castleX) - 2;
  p.fill(ridge(184, kHills), Paint::vertical(150, Rgba::hex(0xc9884a), 240, Rgba::hex(0xa86a38)));
  castle(p, castleX, ground);
  Dice dice(8);
  for (int row = 0; row < 3; ++row) {
    // Nearer rows sit lower and grow larger: bases 196, 214 and 232 with sizes 26, 32 and 38.
    const float base = 196 + 18.0f * static_cast<float>(row);
    const float size = 26 + 6.0f * static_cast<float>(row);
    for (int i = 0; i < 34; ++i) {
      const float x = dice.between(0, kWidth);
      // The back row leaves 110 on either side of the castle free, x from 450 to 670. A skipped
      // tree has used its draw for x and is not replaced.
      if (row == 0 && x > castleX - 110 && x < castleX + 110) continue;
      const Rgba leaves = kLeaves[dice.below(5)].shaded(0.85f + 0.08f * static_cast<float>(row));
      if (dice.below(6) == 0) {
        pineTree(p, {x, base + dice.between(0, 12)}, size * 1.3f, Rgba::hex(0x3f5e3a));
      } else {
        roundTree(p, {x, base + dice.between(0, 12)}, size * dice.between(0.9f, 1.2f), leaves, Rgba::hex(0x5a3a28));
      }
    }
  }
  p.fill(ridge(246, {{3, 6, 0.5f}, {2, 13, 1.1f}}), Paint::vertical(236, Rgba::hex(0xb0602c), kHeight, Rgba::hex(0x8a4a24)));
}

}  // namespace paint::skyline
