/*
 * Paints a flag as a cloth patch: a shadow, a cream border, the design and a sheen on top. The
 * design is chosen by a switch and built from bands, crosses, stars and plain shapes in fixed 36 x
 * 24 coordinates, so a caller places and tilts the patch through the painter's transform. Designs
 * may paint past the field, because drawFlagPatch clips them to its rounded outline first.
 */
#include "pilots/FlagPatch.hpp"

#include <cmath>
#include <numbers>

namespace paint {
namespace {

// Size of the flag field. The cream border adds 2.5 on each side, so the patch without its shadow
// spans -2.5 to 38.5 across and -2.5 to 26.5 down.
constexpr float W = 36;
constexpr float H = 24;

constexpr Rgba kWhite = Rgba::hex(0xf7f7f2);
constexpr Rgba kRed = Rgba::hex(0xd7263d);
constexpr Rgba kBlue = Rgba::hex(0x1f4fa8);
constexpr Rgba kNavy = Rgba::hex(0x1d2f6f);
constexpr Rgba kGreen = Rgba::hex(0x1f9a4b);
constexpr Rgba kYellow = Rgba::hex(0xf5c518);
constexpr Rgba kBlack = Rgba::hex(0x26262b);

void bandsAcross(Painter& p, Rgba top, Rgba middle, Rgba bottom) {
  p.fill(Path::rect({0, 0}, {W, H / 3}), top);
  p.fill(Path::rect({0, H / 3}, {W, 2 * H / 3}), middle);
  p.fill(Path::rect({0, 2 * H / 3}, {W, H}), bottom);
}

// middleShare is the middle band's part of the width, and the two sides split the rest equally.
// The default gives three bands of 12; a share of 0.5 gives sides of 36 * 0.5 / 2 = 9 around a
// middle of 18.
void bandsDown(Painter& p, Rgba left, Rgba middle, Rgba right, float middleShare = 1.0f / 3) {
  const float side = W * (1 - middleShare) / 2;
  p.fill(Path::rect({0, 0}, {side, H}), left);
  p.fill(Path::rect({side, 0}, {W - side, H}), middle);
  p.fill(Path::rect({W - side, 0}, {W, H}), right);
}

// arm is measured from the centre to the tip, so a bar is 2 * arm long, while thickness is the
// bar's full width.
void cross(Painter& p, glm::vec2 centre, float arm, float thickness, Rgba colour) {
  p.fill(Path::rect(centre - glm::vec2(arm, thickness / 2), centre + glm::vec2(arm, thickness / 2)), colour);
  p.fill(Path::rect(centre - glm::vec2(thickness / 2, arm), centre + glm::vec2(thickness / 2, arm)), colour);
}

Path star(glm::vec2 centre, float outer, int points) {
  Points corners;
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / points;
    const float r = i % 2 == 0 ? outer : outer * 0.45f;
    corners.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return Path::polygon(corners);
}

void drawDesign(Painter& p, Flag flag) {
  switch (flag) {
    case Flag::Czech:
      p.fill(Path::rect({0, 0}, {W, H / 2}), kWhite);
      p.fill(Path::rect({0, H / 2}, {W, H}), kRed);
      p.fill(Path::polygon({{0, 0}, {W * 0.5f, H / 2}, {0, H}}), kBlue);
      break;
    case Flag::Welsh:
      p.fill(Path::rect({0, 0}, {W, H / 2}), kWhite);
      p.fill(Path::rect({0, H / 2}, {W, H}), kGreen);
      p.fill(Path::ellipse({W / 2, H / 2}, {8, 5}), kRed);
      p.fill(Path::polygon({{W / 2 + 6, H / 2 - 3}, {W / 2 + 12, H / 2 - 7}, {W / 2 + 9, H / 2 + 1}}), kRed);
      break;
    case Flag::English:
      p.fill(Path::rect({0, 0}, {W, H}), kWhite);
      // An arm of 40 reaches well past the field, from x = -22 to 58, and the clip trims the bars
      // at the edges.
      cross(p, {W / 2, H / 2}, 40, 5, kRed);
      break;
    case Flag::French:
      bandsDown(p, kBlue, kWhite, kRed);
      break;
    case Flag::Japanese:
      p.fill(Path::rect({0, 0}, {W, H}), kWhite);
      p.fill(Path::circle({W / 2, H / 2}, 7), kRed);
      break;
    case Flag::American:
      for (int i = 0; i < 7; ++i) {
        const float y0 = H * static_cast<float>(i) / 7;
        p.fill(Path::rect({0, y0}, {W, y0 + H / 7}), i % 2 == 0 ? kRed : kWhite);
      }
      // Four sevenths of the height makes the blue corner end exactly on a stripe boundary. It
      // must follow the stripes, which run the full width.
      p.fill(Path::rect({0, 0}, {W * 0.45f, H * 4 / 7}), kNavy);
      for (int i = 0; i < 3; ++i) p.fill(Path::circle({3.5f + 4.8f * static_cast<float>(i), 4.5f}, 1.1f), kWhite);
      for (int i = 0; i < 3; ++i) p.fill(Path::circle({3.5f + 4.8f * static_cast<float>(i), 9.5f}, 1.1f), kWhite);
      break;
    case Flag::Australian:
      p.fill(Path::rect({0, 0}, {W, H}), kNavy);
      cross(p, {W / 4, H / 4}, W / 4, 2.2f, kWhite);
      // The narrower red cross lies over the white one and leaves a white edge of (2.2 - 1.2) / 2
      // = 0.5 on both sides of its bars.
      cross(p, {W / 4, H / 4}, W / 4, 1.2f, kRed);
      p.fill(star({W / 4, H * 0.75f}, 3.6f, 7), kWhite);
      p.fill(star({W * 0.72f, H * 0.3f}, 2.4f, 7), kWhite);
      p.fill(star({W * 0.86f, H * 0.55f}, 2.4f, 7), kWhite);
      p.fill(star({W * 0.66f, H * 0.78f}, 2.4f, 7), kWhite);
      break;
    case Flag::Canadian:
      bandsDown(p, kRed, kWhite, kRed, 0.5f);
      p.fill(star({W / 2, H / 2 + 0.5f}, 6.5f, 5), kRed);
      p.fill(Path::rect({W / 2 - 0.7f, H / 2 + 3}, {W / 2 + 0.7f, H / 2 + 8}), kRed);
      break;
    case Flag::Spanish:
      p.fill(Path::rect({0, 0}, {W, H}), kRed);
      p.fill(Path::rect({0, H / 4}, {W, 3 * H / 4}), kYellow);
      break;
    case Flag::Belgian:
      bandsDown(p, kBlack, kYellow, kRed);
      break;
    case Flag::Swiss:
      p.fill(Path::rect({0, 0}, {W, H}), kRed);
      cross(p, {W / 2, H / 2}, 7, 4.5f, kWhite);
      break;
    case Flag::Slovak:
      bandsAcross(p, kWhite, kBlue, kRed);
      p.fill(Path::roundedRect({7, 4}, {16, 18}, 4), kRed);
      cross(p, {11.5f, 9.5f}, 3.5f, 1.6f, kWhite);
      break;
    case Flag::Mexican:
      bandsDown(p, kGreen, kWhite, kRed);
      p.fill(Path::circle({W / 2, H / 2}, 3.2f), Rgba::hex(0x9a6a2a));
      break;
    // drawFlagPatch returns before it gets here with this value; the case keeps the switch
    // complete without a default.
    case Flag::None:
      break;
  }
}

}  // namespace

void drawFlagPatch(Painter& painter, Flag flag) {
  // Returning before the border is painted avoids leaving an empty cream patch on the jacket.
  if (flag == Flag::None) return;
  const Path outline = Path::roundedRect({-2.5f, -2.5f}, {W + 2.5f, H + 2.5f}, 5);
  painter.shadow(outline, {0.8f, 1.5f}, 3, Rgba::hex(0x000000, 0.35f));
  painter.fill(outline, Rgba::hex(0xf4ead2));
  const Path field = Path::roundedRect({0, 0}, {W, H}, 3);
  // The clip stays on for the design and the sheen, so both end at the rounded corners.
  painter.pushClip(field);
  drawDesign(painter, flag);
  // A sheen across the cloth.
  painter.fill(field, Paint::linear({0, 0}, {W, H}, {{0, Rgba::hex(0xffffff, 0.25f)}, {0.5f, Rgba::hex(0xffffff, 0)}, {1, Rgba::hex(0x000000, 0.15f)}}));
  painter.popClip();
}

}  // namespace paint
