/*
 * Paints the jacket with its flag patch, then the neck and the fleece collar. The order in
 * drawBody matters: the patch lies on the jacket, and the collar comes last to hide the neck's
 * lower end.
 */
#include <numbers>

#include "pilots/FlagPatch.hpp"
#include "pilots/PilotArtist.hpp"
#include "raster/Stroke.hpp"

namespace paint::pilot {
namespace {

constexpr Rgba kFleece = Rgba::hex(0xf3e6c8);
constexpr Rgba kShadow = Rgba::hex(0x000000, 0.28f);

// The outline runs down to y = 272, past the 256 frame, so the picture's edge cuts the jacket and
// no hem shows.
Path jacketOutline() {
  Path jacket;
  jacket.moveTo({10, 272}).cubicTo({12, 222}, {50, 198}, {98, 192}).lineTo({158, 192});
  jacket.cubicTo({206, 198}, {244, 222}, {246, 272}).close();
  return jacket;
}

void drawJacket(Painter& p, const PilotLook& look) {
  const Path jacket = jacketOutline();
  p.shadow(jacket, {0, -2}, 10, kShadow);
  p.fill(jacket, Paint::vertical(192, look.jacket.shaded(1.18f), 256, look.jacket.shaded(0.78f)));
  p.pushClip(jacket);
  // Leather shine on the shoulders.
  p.fill(stroke::tapered(curves::smoothLine({{26, 250}, {40, 222}, {72, 204}}), 2, 10), Rgba::hex(0xffffff, 0.22f));
  p.fill(stroke::tapered(curves::smoothLine({{230, 250}, {216, 222}, {184, 204}}), 2, 8), Rgba::hex(0xffffff, 0.12f));
  // Front seam and zip.
  p.fill(stroke::round({{128, 214}, {128, 262}}, 3), look.jacket.shaded(0.55f));
  // Teeth sit at y = 222, 229 and so on to 257, six in all, each 5 wide and centred on the seam at
  // x = 128.
  for (float y = 222; y < 258; y += 7) p.fill(Path::rect({125.5f, y}, {130.5f, y + 2.5f}), Rgba::hex(0xc9b27a));
  p.popClip();
}

void drawCollar(Painter& p) {
  const Path left = Path::smooth({{74, 200}, {96, 184}, {120, 190}, {130, 218}, {114, 234}, {86, 224}});
  // Mirror image of the left half about x = 128, for example 74 becomes 182. The halves overlap
  // between 126 and 130, where this one lies on top.
  const Path right = Path::smooth({{182, 200}, {160, 184}, {136, 190}, {126, 218}, {142, 234}, {170, 224}});
  const Paint fleece = Paint::vertical(188, kFleece.shaded(1.08f), 240, kFleece.shaded(0.82f));
  p.shadow(left, {0, 3}, 6, kShadow);
  p.shadow(right, {0, 3}, 6, kShadow);
  p.fill(left, fleece);
  p.fill(right, fleece);
}

void drawNeck(Painter& p, const PilotLook& look) {
  const Path neck = Path::roundedRect({106, 148}, {150, 206}, 14);
  p.fill(neck, look.skin.shaded(0.86f));
  p.pushClip(neck);
  // The face's outline, moved 7 down, casts the chin's shadow; the clip keeps it on the neck.
  p.shadow(faceOutline(), {0, 7}, 8, Rgba::hex(0x000000, 0.3f));
  p.popClip();
}

}  // namespace

void drawBody(Painter& painter, const PilotLook& look) {
  drawJacket(painter, look);
  {
    TransformScope patch(painter, Affine::translate({46, 214}) * Affine::rotate(-0.12f));
    drawFlagPatch(painter, look.flag);
  }
  drawNeck(painter, look);
  drawCollar(painter);
}

}  // namespace paint::pilot
