/*
 * Paints a tropical strip from back to front: pale distant islands, the sea with its glints, three
 * near islands with palms and a hut, and a small boat. Everything is placed against kSea, the
 * water line, with y growing downwards. Order does the hiding: the sea covers the feet of the
 * distant islands, and each near island is drawn before the things that stand on it.
 */
#include <cmath>
#include <tuple>

#include "scenery/SkylineKit.hpp"
#include "scenery/Skylines.hpp"
#include "raster/Stroke.hpp"

namespace paint::skyline {
namespace {

constexpr float kSea = 226;

void palm(Painter& p, glm::vec2 foot, float height, float lean) {
  // lean moves the crown sideways by a share of the height: a height of 100 with a lean of 0.1
  // shifts it 4.5 to the right, and a negative lean goes left.
  const glm::vec2 top = foot + glm::vec2(lean * height * 0.45f, -height);
  // The middle point takes far less of the lean than the top, so the trunk rises almost straight
  // and bends in its upper half.
  const Points trunk = curves::smoothLine({foot, foot + glm::vec2(lean * height * 0.05f, -height * 0.5f), top});
  p.fill(stroke::tapered(trunk, 9, 5), Rgba::hex(0xa47443));
  for (float t = 0.15f; t < 0.95f; t += 0.13f) {
    const glm::vec2 at = foot + (top - foot) * t;
    p.fill(stroke::round({at + glm::vec2(-3.5f, 0), at + glm::vec2(3.5f, -1)}, 1.4f), Rgba::hex(0x7a5330));
  }
  const Rgba leaf = Rgba::hex(0x3aa64e);
  // Frond directions in radians. With y downwards, -1.6 points almost straight up, -2.9 to the
  // left and 0.3 to the right and slightly down. The loop below counts to six, so it must change
  // along with this list.
  const float spread[] = {-2.9f, -2.3f, -1.6f, -0.9f, -0.25f, 0.3f};
  for (std::size_t i = 0; i < 6; ++i) {
    const float a = spread[i];
    const float length = height * 0.55f;
    // Flattens the fan and lifts it, so even the lowest frond leaves the crown upwards: at 0.3 the
    // vertical part is about 0.16 - 0.25 = -0.09.
    const glm::vec2 dir{std::cos(a), std::sin(a) * 0.55f - 0.25f};
    const glm::vec2 tip = top + dir * length + glm::vec2(0, length * 0.35f);
    // The middle is raised while the tip is lowered by 0.35 of the length, which makes the frond
    // arch and then droop.
    const glm::vec2 mid = top + dir * (length * 0.55f) - glm::vec2(0, length * 0.08f);
    p.fill(stroke::tapered(curves::smoothLine({top, mid, tip}), 8, 1), i % 2 == 0 ? leaf : leaf.shaded(0.82f));
  }
  p.fill(Path::circle(top + glm::vec2(-3, 4), 3.2f), Rgba::hex(0x6a4526));
  p.fill(Path::circle(top + glm::vec2(3, 5), 3.2f), Rgba::hex(0x5a3a20));
}

void hut(Painter& p, glm::vec2 foot) {
  p.fill(Path::rect(foot + glm::vec2(-16, -20), foot + glm::vec2(16, 2)), Rgba::hex(0xc89a5e));
  p.fill(Path::rect(foot + glm::vec2(-5, -14), foot + glm::vec2(5, 2)), Rgba::hex(0x5a3a22));
  p.fill(Path::polygon({foot + glm::vec2(-26, -16), foot + glm::vec2(0, -42), foot + glm::vec2(26, -16)}), Rgba::hex(0xe0b860));
  // Five thatch lines fan out from near the roof's peak, ending at -20, -10, 0, 10 and 20 just
  // above the eaves.
  for (int i = -2; i <= 2; ++i) {
    p.fill(stroke::round({foot + glm::vec2(0, -40), foot + glm::vec2(10.0f * static_cast<float>(i), -17)}, 1.2f), Rgba::hex(0xb88a3e));
  }
}

void island(Painter& p, float centre, float halfWidth, float hill) {
  // A faint wider ellipse, set 6 below the water line, tints the shallows and must lie under the
  // beach.
  p.fill(Path::ellipse({centre, kSea + 6}, {halfWidth * 1.05f, 6}), Rgba::hex(0x1a8fae), 0.5f);
  p.fill(Path::smooth({{centre - halfWidth * 0.8f, kSea - 4}, {centre - halfWidth * 0.4f, kSea - hill}, {centre + halfWidth * 0.1f, kSea - hill * 1.25f},
                       {centre + halfWidth * 0.55f, kSea - hill * 0.8f}, {centre + halfWidth * 0.85f, kSea - 4}}),
         Paint::vertical(kSea - hill * 1.3f, Rgba::hex(0x4cbc5c), kSea, Rgba::hex(0x2f8e4a)));
  // The sand goes on last to cover the foot of the hill. At 0.85 of the half width the ellipse
  // still rises about 4.7 above kSea, enough to hide the hill's end point at kSea - 4.
  p.fill(Path::ellipse({centre, kSea}, {halfWidth, 9}), Paint::vertical(kSea - 9, Rgba::hex(0xf8e4a8), kSea + 9, Rgba::hex(0xe6c47a)));
}

}  // namespace

void drawPalmIslands(Painter& p) {
  for (const auto& [x, w, h] : {std::tuple{60.0f, 70.0f, 18.0f}, std::tuple{380.0f, 90.0f, 26.0f}, std::tuple{700.0f, 60.0f, 14.0f}, std::tuple{980.0f, 80.0f, 22.0f}}) {
    p.fill(Path::smooth({{x - w, kSea + 1}, {x - w * 0.4f, kSea - h}, {x + w * 0.3f, kSea - h * 1.1f}, {x + w, kSea + 1}}), Rgba::hex(0x9fd3c4));
  }
  // Runs from the water line to the bottom of the strip, covering the distant islands' lower
  // points at kSea + 1.
  p.fill(band(kSea), Paint::vertical(kSea, Rgba::hex(0x46cfd6), kHeight, Rgba::hex(0x1f9cc2)));
  Dice dice(9);
  for (int i = 0; i < 50; ++i) {
    const float x = dice.between(0, kWidth);
    // Stopping 3 short of the bottom leaves room for the 1.6 thickness of a glint.
    const float y = dice.between(kSea + 4, kHeight - 3);
    p.fill(Path::roundedRect({x, y}, {x + dice.between(6, 16), y + 1.6f}, 0.8f), Rgba::hex(0xd8fbff), 0.8f);
  }
  island(p, 170, 120, 34);
  // Palm and hut feet sit 4 to 8 above kSea, which keeps them on the sand, whose ellipse rises 9
  // at its centre.
  palm(p, {120, kSea - 4}, 84, -0.4f);
  palm(p, {150, kSea - 6}, 100, 0.1f);
  palm(p, {232, kSea - 4}, 72, 0.5f);
  hut(p, {196, kSea - 4});
  island(p, 560, 80, 22);
  palm(p, {548, kSea - 4}, 78, -0.2f);
  palm(p, {580, kSea - 4}, 64, 0.45f);
  island(p, 850, 140, 40);
  palm(p, {790, kSea - 6}, 92, -0.35f);
  palm(p, {842, kSea - 8}, 110, 0.15f);
  palm(p, {900, kSea - 6}, 86, 0.4f);
  palm(p, {950, kSea - 4}, 60, 0.6f);
  // A little sailing boat between the islands.
  p.fill(Path::polygon({{372, 228}, {410, 228}, {404, 236}, {378, 236}}), Rgba::hex(0xf4f1ea));
  p.fill(Path::polygon({{390, 226}, {390, 182}, {414, 224}}), Rgba::hex(0xff7a4a));
  p.fill(Path::polygon({{386, 226}, {386, 192}, {368, 224}}), Rgba::hex(0xffd36a));
}

}  // namespace paint::skyline
