/*
 * Paints round push buttons that differ only in colour and white glyph. The glyph functions build
 * one Path each, laid out around kCentre, and drawRoundButton paints the button from the lip up
 * and sets the glyph on top.
 */
#include <cmath>
#include <numbers>

#include "Picture.hpp"
#include "raster/Stroke.hpp"

namespace paint {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
// Lies 3 above the middle of the 128 grid: the face ends at y = 117 and the lip at 121, leaving
// room for the shadow.
constexpr glm::vec2 kCentre{64, 61};
constexpr Rgba kGlyphShadow = Rgba::hex(0x000000, 0.3f);

// A round button: a darker lip below, a glossy face, and a white glyph with a soft shadow.
void drawRoundButton(Painter& p, Rgba colour, const Path& glyph) {
  const Path lip = Path::circle(kCentre + glm::vec2(0, 4), 56);
  p.shadow(lip, {0, 2}, 6, Rgba::hex(0x000000, 0.35f));
  p.fill(lip, colour.shaded(0.6f));
  const Path face = Path::circle(kCentre, 56);
  p.fill(face, Paint::vertical(5, colour.shaded(1.3f), 117, colour.shaded(0.85f)));
  p.fill(Path::ring(kCentre, 56, 52), Rgba::hex(0xffffff, 0.35f));
  p.pushClip(face);
  p.fill(Path::ellipse(kCentre + glm::vec2(0, -26), {40, 22}), Rgba::hex(0xffffff, 0.22f));
  p.popClip();
  // The glyph comes after popClip, so neither it nor its shadow is cut by the face.
  p.shadow(glyph, {0, 3}, 5, kGlyphShadow);
  p.fill(glyph, colours::white);
}

Path pauseGlyph() {
  Path glyph = Path::roundedRect({42, 36}, {58, 86}, 5);
  glyph.add(Path::roundedRect({70, 36}, {86, 86}, 5));
  return glyph;
}

Path playGlyph() {
  // The first point is repeated so that the stroke covers the third side too. The stroke rounds
  // the corners, and the polygon added below fills the hole it leaves in the middle.
  const Points triangle{{52, 36}, {90, 61}, {52, 86}, {52, 36}};
  Path glyph = stroke::round(triangle, 10);
  glyph.add(Path::polygon({{52, 36}, {90, 61}, {52, 86}}));
  return glyph;
}

Path backGlyph() {
  Path glyph = stroke::round({{40, 61}, {88, 61}}, 14);
  glyph.add(stroke::round({{62, 38}, {39, 61}, {62, 84}}, 14));
  return glyph;
}

Path retryGlyph() {
  const float r = 24;
  const float start = -pi * 0.3f;
  // The negative sweep runs from the upper right over the top and left to the lower right, leaving
  // a gap of 99 degrees.
  Path glyph = stroke::round(curves::arc(kCentre, {r, r}, start, -pi * 1.45f), 12);
  const glm::vec2 radial{std::cos(start), std::sin(start)};
  const glm::vec2 along{-radial.y, radial.x};
  // This is where the arc starts. The arrowhead sits here and points along, clockwise into the
  // gap.
  const glm::vec2 end = kCentre + r * radial;
  glyph.add(Path::polygon({end + along * 16.0f, end - along * 4.0f + radial * 15.0f, end - along * 4.0f - radial * 15.0f}));
  return glyph;
}

}  // namespace

Pictures iconPictures() {
  return {
      {"sprites/pause.png", 128, 128, [](Painter& p) { drawRoundButton(p, Rgba::hex(0x2f86e0), pauseGlyph()); }},
      {"sprites/play.png", 128, 128, [](Painter& p) { drawRoundButton(p, Rgba::hex(0x2fb35a), playGlyph()); }},
      {"sprites/back.png", 128, 128, [](Painter& p) { drawRoundButton(p, Rgba::hex(0xf0802a), backGlyph()); }},
      {"sprites/retry.png", 128, 128, [](Painter& p) { drawRoundButton(p, Rgba::hex(0xe9a520), retryGlyph()); }},
  };
}

}  // namespace paint
