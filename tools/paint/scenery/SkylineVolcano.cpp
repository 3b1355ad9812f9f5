/*
 * Paints a night strip around one erupting cone: a dark veil and stars, distant hills, glow and
 * smoke, the cone with its lava, sparks, and a near ridge with pines and lit huts. The layers
 * depend on their order, since the cone hides the foot of the smoke and the near ridge hides the
 * foot of the cone. One set of dice is passed through stars, smoke, sparks and pines, so an extra
 * draw in one changes the ones that follow.
 */
#include "scenery/SkylineKit.hpp"
#include "scenery/Skylines.hpp"
#include "raster/Stroke.hpp"

namespace paint::skyline {
namespace {

// The crater's middle, across the strip; with kRim, its height as a y coordinate, it anchors the
// cone, smoke, lava and sparks, so they move together.
constexpr float kCrater = 480;
constexpr float kRim = 70;
constexpr Rgba kLava = Rgba::hex(0xff7a1f);
constexpr Rgba kHot = Rgba::hex(0xffd54a);

// One billowing plume leaning away on the wind, lit from below by the crater.
void smoke(Painter& p, Dice& dice) {
  Path plume;
  for (int i = 0; i < 14; ++i) {
    const float t = static_cast<float>(i) / 13;
    // The rise is even but the drift grows with the square of t, so the plume climbs first and
    // then bends over: halfway it has moved 42.5 of its 170 sideways. The circles widen from 11 to
    // 26 on the way.
    const glm::vec2 c{kCrater + 8 + 170 * t * t + dice.between(-6, 6), kRim - 10 - 30 * t + dice.between(-3, 3)};
    plume.add(Path::circle(c, 11 + 15 * t));
  }
  p.fill(plume, Paint::linear({kCrater, kRim}, {kCrater + 170, kRim - 80},
                              {{0, Rgba::hex(0x5a4a66, 0.85f)}, {0.6f, Rgba::hex(0x4a4160, 0.6f)}, {1, Rgba::hex(0x3e3a58, 0.2f)}}));
  // The same plume filled again with lava colour, clear from 40 above the rim and strongest at the
  // rim, as if the crater lit it.
  p.fill(plume, Paint::vertical(kRim - 40, kLava.withAlpha(0), kRim, kLava.withAlpha(0.45f)));
}

void lavaStream(Painter& p, const Points& through, float width) {
  const Points line = curves::smoothLine(through);
  // Widest and faintest first, so the glow shows round the stream and the hot core lies on top. A
  // width of 7 gives starting widths of 13, 7 and 2.8.
  p.fill(stroke::tapered(line, width + 6, 3), kLava.withAlpha(0.35f));
  p.fill(stroke::tapered(line, width, 1.5f), kLava);
  p.fill(stroke::tapered(line, width * 0.4f, 0.5f), kHot);
}

}  // namespace

void drawVolcanoNight(Painter& p) {
  // Begins fully transparent, so the veil has no visible upper edge.
  p.fill(band(30), Paint::vertical(30, Rgba::hex(0x141a40, 0), kHeight, Rgba::hex(0x141a40, 0.55f)));
  Dice dice(10);
  for (int i = 0; i < 40; ++i) {
    p.fill(Path::circle({dice.between(0, kWidth), dice.between(6, 120)}, dice.between(0.8f, 1.7f)), Rgba::hex(0xfff6d8), dice.between(0.5f, 0.95f));
  }
  p.fill(ridge(186, {{14, 2, 1.0f}, {8, 5, 2.6f}}), Paint::vertical(150, Rgba::hex(0x2c3560), 230, Rgba::hex(0x222a4e)));
  p.fill(Path::ellipse({kCrater, kRim - 6}, {90, 50}), Paint::radial({kCrater, kRim - 6}, {90, 50}, {{0, kLava.withAlpha(0.6f)}, {1, kLava.withAlpha(0)}}));
  // Drawn before the cone, because the lowest puffs reach below the rim and must disappear behind
  // it.
  smoke(p, dice);
  const Path cone = Path::polygon({{kCrater - 240, 240}, {kCrater - 120, 170}, {kCrater - 34, kRim + 4}, {kCrater - 22, kRim},
                                   {kCrater + 22, kRim}, {kCrater + 34, kRim + 4}, {kCrater + 110, 160}, {kCrater + 250, 240}});
  p.fill(cone, Paint::vertical(kRim, Rgba::hex(0x4a3a58), 240, Rgba::hex(0x241c34)));
  // Keeps the lava inside the outline, and cuts off the part of the crater's ellipse that rises
  // above the rim.
  p.pushClip(cone);
  p.fill(Path::polygon({{kCrater + 6, kRim}, {kCrater + 34, kRim + 4}, {kCrater + 110, 160}, {kCrater + 250, 240}, {kCrater + 60, 240}}), Rgba::hex(0x000000), 0.25f);
  p.fill(Path::ellipse({kCrater, kRim + 2}, {26, 6}), Paint::vertical(kRim - 4, kHot, kRim + 8, kLava));
  lavaStream(p, {{kCrater - 12, kRim + 2}, {kCrater - 30, kRim + 40}, {kCrater - 26, kRim + 80}, {kCrater - 60, kRim + 140}}, 7);
  lavaStream(p, {{kCrater + 10, kRim + 2}, {kCrater + 22, kRim + 50}, {kCrater + 54, kRim + 100}, {kCrater + 70, kRim + 150}}, 6);
  lavaStream(p, {{kCrater - 2, kRim + 4}, {kCrater - 2, kRim + 30}, {kCrater + 6, kRim + 60}}, 4);
  p.popClip();
  for (int i = 0; i < 24; ++i) {
    const glm::vec2 spark{kCrater + dice.between(-40, 40), kRim - dice.between(6, 56)};
    p.fill(Path::circle(spark, dice.between(1, 2.4f)), i % 2 == 0 ? kHot : kLava);
  }
  const std::vector<Wave> near{{8, 3, 0.4f}, {5, 8, 1.8f}};
  // The two waves swing at most 13 either way, so the ridge stays between 209 and 235 and covers
  // the cone's flat base at 240.
  p.fill(ridge(222, near), Paint::vertical(200, Rgba::hex(0x1c2140), kHeight, Rgba::hex(0x10142a)));
  for (int i = 0; i < 40; ++i) {
    const float x = dice.between(0, kWidth);
    pineTree(p, {x, heightAt(222, near, x) + dice.between(6, 26)}, dice.between(16, 28), Rgba::hex(0x151a33));
  }
  for (const float x : {150.0f, 186.0f, 760.0f, 800.0f, 830.0f}) {
    // Sets each hut 18 below the skyline, in front of the ridge. The window is drawn last, as
    // walls and roof share one dark colour.
    const float y = heightAt(222, near, x) + 18;
    p.fill(Path::rect({x - 9, y - 12}, {x + 9, y + 4}), Rgba::hex(0x0e1226));
    p.fill(Path::polygon({{x - 12, y - 11}, {x, y - 20}, {x + 12, y - 11}}), Rgba::hex(0x0e1226));
    p.fill(Path::rect({x - 4, y - 8}, {x + 1, y - 3}), kHot);
  }
}

}  // namespace paint::skyline
