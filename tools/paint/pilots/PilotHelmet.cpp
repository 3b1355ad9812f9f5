/*
 * Paints the leather helmet and the goggles pushed up on it. The helmet's outline is a band around
 * an open face, so the face and fringe painted earlier stay visible. The same outline serves as
 * shape, shadow and clip for the shell, and again as the clip for the goggle strap, which keeps
 * the two in line.
 */
#include "pilots/PilotArtist.hpp"
#include "raster/Stroke.hpp"

namespace paint::pilot {
namespace {

constexpr Rgba kStrap = Rgba::hex(0x3b2a20);

// One closed loop: from the left flap over the crown at y = 41 to the right flap, then back along
// the face opening, whose top is at 97.
Path helmetOutline() {
  return Path::smooth({{80, 178}, {66, 152}, {62, 112}, {74, 70}, {102, 46}, {128, 41}, {154, 46}, {182, 70},
                       {194, 112}, {190, 152}, {176, 178}, {164, 174}, {164, 142}, {166, 112}, {150, 100},
                       {128, 97}, {106, 100}, {90, 112}, {92, 142}, {92, 174}});
}

void drawShell(Painter& p, const PilotLook& look) {
  const Path helmet = helmetOutline();
  p.shadow(helmet, {0, 4}, 8, Rgba::hex(0x000000, 0.3f));
  p.fill(helmet, Paint::vertical(41, look.helmet.shaded(1.25f), 178, look.helmet.shaded(0.72f)));
  // The rim is a stroke 8 wide laid along the opening. Without the clip, part of it would spill
  // onto the face.
  p.pushClip(helmet);
  const Rgba seam = look.helmet.shaded(0.7f);
  p.fill(stroke::round(curves::smoothLine({{128, 38}, {128, 60}}), 2.5f), seam);
  // The rim around the face, and the flaps' stitching.
  p.fill(stroke::round(curves::smoothLine({{92, 176}, {91, 140}, {91, 112}, {106, 101}, {128, 98}, {150, 101}, {165, 112}, {165, 140}, {164, 176}}), 8), look.helmet.shaded(0.78f));
  p.fill(stroke::round(curves::smoothLine({{86, 170}, {85, 140}, {86, 112}}), 1.6f), look.helmet.shaded(1.35f), 0.7f);
  p.fill(stroke::round(curves::smoothLine({{170, 170}, {171, 140}, {170, 112}}), 1.6f), look.helmet.shaded(1.35f), 0.7f);
  // Shine.
  p.fill(stroke::tapered(curves::smoothLine({{78, 108}, {84, 76}, {104, 56}}), 2, 9), Rgba::hex(0xffffff, 0.35f));
  p.popClip();
  // The studs on the flaps, at equal distances from the centre line x = 128.
  for (const float x : {77.0f, 179.0f}) {
    p.fill(Path::circle({x, 156}, 5), Paint::radial({x - 1.5f, 154.5f}, {6, 6}, {{0, look.goggleFrame.shaded(1.4f)}, {1, look.goggleFrame.shaded(0.7f)}}));
  }
}

// The frame has radius 21 and the glass 15.5, which leaves a ring of 5.5 around it.
void drawLens(Painter& p, const PilotLook& look, glm::vec2 c) {
  const Path frame = Path::circle(c, 21);
  p.shadow(frame, {0, 3}, 5, Rgba::hex(0x000000, 0.35f));
  p.fill(frame, Paint::radial(c + glm::vec2(-6, -8), {30, 30}, {{0, look.goggleFrame.shaded(1.45f)}, {0.6f, look.goggleFrame}, {1, look.goggleFrame.shaded(0.65f)}}));
  const Path glass = Path::circle(c, 15.5f);
  p.fill(glass, Paint::radial(c + glm::vec2(4, 5), {20, 20}, {{0, look.lens.shaded(1.2f)}, {1, look.lens.shaded(0.55f)}}));
  p.pushClip(glass);
  // A slanted band of glare whose corners lie outside the glass; the clip gives it round ends.
  p.fill(Path::polygon({c + glm::vec2(-18, 2), c + glm::vec2(2, -18), c + glm::vec2(10, -18), c + glm::vec2(-18, 10)}), Rgba::hex(0xffffff, 0.45f));
  p.popClip();
  p.fill(Path::circle(c + glm::vec2(6, 6), 2.4f), Rgba::hex(0xffffff, 0.7f));
}

void drawGoggles(Painter& p, const PilotLook& look) {
  // The strap's points start and end outside the helmet, so the clip cuts it at the edge and it
  // seems to run round the back.
  p.pushClip(helmetOutline());
  p.fill(stroke::round(curves::smoothLine({{58, 100}, {80, 80}, {104, 72}, {152, 72}, {176, 80}, {198, 100}}), 11), kStrap);
  p.fill(stroke::round(curves::smoothLine({{60, 96}, {82, 77}, {104, 69}}), 1.5f), kStrap.shaded(1.5f), 0.6f);
  p.popClip();
  // The frames, centred 48 apart, leave a gap of 6. This bridge spans it and comes first, so that
  // the lenses cover its ends.
  p.fill(Path::roundedRect({116, 70}, {140, 80}, 4), look.goggleFrame.shaded(0.85f));
  drawLens(p, look, {104, 74});
  drawLens(p, look, {152, 74});
}

}  // namespace

void drawHelmet(Painter& painter, const PilotLook& look) {
  drawShell(painter, look);
  drawGoggles(painter, look);
}

}  // namespace paint::pilot
