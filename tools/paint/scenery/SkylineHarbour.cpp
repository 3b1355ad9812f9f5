/*
 * Paints a harbour front from back to front: distant hills, a row of houses with a church among
 * them, a lighthouse, the quay and three boats. drawHarbour() first rolls the house widths, then
 * stretches them to fill the strip up to the space kept for the lighthouse. Buildings reach below
 * the quay's top edge and the quay is painted over their feet, so it has to come after them and
 * before the boats.
 */
#include "scenery/SkylineKit.hpp"
#include "scenery/Skylines.hpp"
#include "raster/Stroke.hpp"

namespace paint::skyline {
namespace {

constexpr float kQuayTop = 222;

const Rgba kWalls[] = {Rgba::hex(0xf2c36b), Rgba::hex(0xe8795a), Rgba::hex(0x7fb6d9), Rgba::hex(0xf4efe4),
                       Rgba::hex(0x9ed39a), Rgba::hex(0xe7a1b0), Rgba::hex(0xf0a050), Rgba::hex(0xc9b2e0)};
const Rgba kRoofs[] = {Rgba::hex(0xb8452f), Rgba::hex(0x8a3b2a), Rgba::hex(0x4f5d73), Rgba::hex(0xc8623a)};
constexpr Rgba kWindow = Rgba::hex(0x2f4a6a);

void windows(Painter& p, float x0, float x1, float top, float bottom) {
  // One column for every full 16 units, and at least one, which also keeps the division below away
  // from zero. A width of 50 gives 3 columns with a spacing of about 16.7.
  const int across = std::max(1, static_cast<int>((x1 - x0) / 16));
  const float gap = (x1 - x0) / static_cast<float>(across);
  // A window is 9 tall, so this limit leaves more than 3 units of wall under the lowest one.
  for (float y = top + 10; y + 12 < bottom; y += 18) {
    for (int i = 0; i < across; ++i) {
      const float cx = x0 + gap * (static_cast<float>(i) + 0.5f);
      p.fill(Path::roundedRect({cx - 3.5f, y}, {cx + 3.5f, y + 9}, 1.5f), kWindow);
      p.fill(Path::rect({cx - 3.5f, y}, {cx + 3.5f, y + 2}), Rgba::hex(0xffffff, 0.35f));
    }
  }
}

void house(Painter& p, Dice& dice, float x0, float x1) {
  const float height = dice.between(44, 84);
  const float top = kQuayTop - height;
  const Rgba wall = kWalls[dice.below(8)];
  // Drawn even when the stepped gable below leaves it unused, so a house takes four draws whatever
  // its shape, and changing a shape does not disturb the next house.
  const Rgba roof = kRoofs[dice.below(4)];
  p.fill(Path::rect({x0, top}, {x1, kQuayTop + 4}), Paint::vertical(top, wall.shaded(1.08f), kQuayTop, wall.shaded(0.9f)));
  p.fill(Path::rect({x1 - 3, top}, {x1, kQuayTop + 4}), wall.shaded(0.78f));
  const float mid = (x0 + x1) / 2;
  switch (dice.below(3)) {
    case 0:
      p.fill(Path::polygon({{x0 - 3, top + 1}, {mid, top - (x1 - x0) * 0.45f}, {x1 + 3, top + 1}}), roof);
      break;
    case 1: {
      // The gable climbs 6 at a time over sixths of the width: a house 48 wide has steps of 8 and
      // a flat top of 16.
      const float step = (x1 - x0) / 6;
      p.fill(Path::polygon({{x0, top}, {x0, top - 6}, {x0 + step, top - 6}, {x0 + step, top - 12}, {x0 + 2 * step, top - 12},
                            {x0 + 2 * step, top - 18}, {x1 - 2 * step, top - 18}, {x1 - 2 * step, top - 12}, {x1 - step, top - 12},
                            {x1 - step, top - 6}, {x1, top - 6}, {x1, top}}),
             wall.shaded(0.95f));
      break;
    }
    default:
      p.fill(Path::rect({x0 - 2, top - 5}, {x1 + 2, top + 1}), roof);
      break;
  }
  // The right margin is wider than the left because the shaded strip takes up the last 3 units of
  // the wall.
  windows(p, x0 + 4, x1 - 6, top, kQuayTop);
}

void church(Painter& p, float x) {
  const Rgba stone = Rgba::hex(0xf1e8d8);
  p.fill(Path::rect({x - 14, 120}, {x + 14, kQuayTop + 4}), Paint::vertical(120, stone, kQuayTop, stone.shaded(0.88f)));
  p.fill(Path::polygon({{x - 16, 121}, {x, 62}, {x + 16, 121}}), Rgba::hex(0x4f7d6a));
  p.fill(Path::roundedRect({x - 6, 134}, {x + 6, 152}, 6), kWindow);
  p.fill(Path::circle({x, 168}, 7), Rgba::hex(0xfaf6ee));
  p.fill(stroke::round({{x, 168}, {x, 163}}, 1.5f), kWindow);
  p.fill(stroke::round({{x, 168}, {x + 4, 168}}, 1.5f), kWindow);
}

void lighthouse(Painter& p, float x) {
  // The rock reaches down to 228, below the quay's top at 222, so the quay hides its flat
  // underside.
  p.fill(Path::smooth({{x - 60, 226}, {x - 40, 204}, {x - 10, 194}, {x + 24, 198}, {x + 52, 212}, {x + 66, 228}}),
         Paint::vertical(194, Rgba::hex(0x8a8178), 228, Rgba::hex(0x5f5852)));
  const Path tower = Path::polygon({{x - 14, 200}, {x - 9, 108}, {x + 9, 108}, {x + 14, 200}});
  p.fill(tower, Rgba::hex(0xf7f4ee));
  // The tower narrows upwards while the stripes are plain rectangles 40 wide, so the clip trims
  // them to its slanted sides. It must be popped before the gallery and lantern, which extend
  // beyond the tower's outline.
  p.pushClip(tower);
  // Stripes start at 112, 148 and 184; the last would end at 202 and is cut at the tower's foot,
  // 200.
  for (float y = 112; y < 200; y += 36) p.fill(Path::rect({x - 20, y}, {x + 20, y + 18}), Rgba::hex(0xd63a32));
  p.fill(Path::rect({x + 3, 100}, {x + 20, 202}), Rgba::hex(0x000000, 0.12f));
  p.popClip();
  p.fill(Path::rect({x - 13, 104}, {x + 13, 109}), Rgba::hex(0x3a3f4a));
  p.fill(Path::rect({x - 8, 88}, {x + 8, 104}), Rgba::hex(0xffe38a));
  p.fill(Path::rect({x - 1, 88}, {x + 1, 104}), Rgba::hex(0x3a3f4a));
  p.fill(Path::ellipse({x, 88}, {11, 9}), Rgba::hex(0xd63a32));
  p.fill(Path::rect({x - 12, 87}, {x + 12, 90}), Rgba::hex(0x3a3f4a));
}

void quay(Painter& p) {
  p.fill(band(kQuayTop), Paint::vertical(kQuayTop, Rgba::hex(0xa39d94), kHeight, Rgba::hex(0x7d776f)));
  p.fill(band(kQuayTop, kQuayTop + 5), Rgba::hex(0xc9c2b6));
  for (int row = 0; row < 3; ++row) {
    const float y = kQuayTop + 5 + 11.0f * static_cast<float>(row);
    p.fill(band(y + 10, y + 11), Rgba::hex(0x6b655e));
    // Odd rows shift their joints by 16, half a stone, so that they do not line up with the rows
    // above and below.
    for (float x = row % 2 == 0 ? 0.0f : 16.0f; x < kWidth; x += 32) p.fill(Path::rect({x, y}, {x + 1, y + 10}), Rgba::hex(0x6b655e));
  }
}

void boat(Painter& p, float x, Rgba hull, bool sail) {
  // The mast comes before the hull, which covers its foot from 232 down.
  p.fill(stroke::round({{x + 4, 238}, {x + 4, 176}}, 2), Rgba::hex(0x5a4a3a));
  if (sail) p.fill(Path::polygon({{x + 7, 180}, {x + 7, 230}, {x + 40, 230}}), Rgba::hex(0xfbf8f0));
  p.fill(Path::polygon({{x - 28, 232}, {x + 46, 232}, {x + 36, 250}, {x - 20, 250}}), hull);
  p.fill(Path::rect({x - 26, 236}, {x + 44, 239}), colours::white);
}

}  // namespace

void drawHarbour(Painter& p) {
  p.fill(ridge(150, {{10, 2, 0.3f}, {6, 5, 1.1f}, {3, 9, 2.0f}}), Paint::vertical(130, Rgba::hex(0xa9cfc0), 220, Rgba::hex(0x86b3a6)));
  Dice dice(1);
  constexpr float kLighthouseGap = 120;
  float x = 0;
  std::vector<float> edges{0};
  // Leaves the last edge short of the houses' space: a step is at most 56, so it ends at least 124
  // before kWidth, where the space ends at 120 before.
  while (x < kWidth - kLighthouseGap - 60) {
    x += dice.between(34, 56);
    edges.push_back(x);
  }
  // Stretches the row by slightly more than 1 so that its last edge meets the lighthouse's space
  // exactly, with no odd sliver of a house.
  const float scale = (kWidth - kLighthouseGap) / edges.back();
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    // The seventh slot goes to the church, centred between its scaled edges. It takes no draws, so
    // the house after it continues the sequence directly.
    if (i == 6) {
      church(p, (edges[i] + edges[i + 1]) * scale / 2);
      continue;
    }
    // One unit off either side leaves a gap of 2 between neighbouring walls; it is taken after
    // scaling, so it stays the same for any scale.
    house(p, dice, edges[i] * scale + 1, edges[i + 1] * scale - 1);
  }
  lighthouse(p, kWidth - kLighthouseGap / 2);
  quay(p);
  // Boats are painted last and stand in front of the quay. Their hulls reach from x - 28 to x +
  // 46, so those at 610 and 690 pass each other with 6 to spare.
  boat(p, 180, Rgba::hex(0x2f6fb0), true);
  boat(p, 610, Rgba::hex(0xd84a3a), false);
  boat(p, 690, Rgba::hex(0xf2c24a), true);
}

}  // namespace paint::skyline
