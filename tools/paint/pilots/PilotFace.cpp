/*
 * Paints the face and its features in the 256 x 256 frame, laid out about the centre line x = 128.
 * drawFace fills the skin and then adds cheeks, eyes, brows, nose, beard, mouth and moustache, in
 * an order that lets later features cover earlier ones. Their shades come mostly from the look's
 * skin, hair and eye colours. The face outline is shared with the neck, which uses it for the
 * chin's shadow.
 */
#include "pilots/PilotArtist.hpp"
#include "raster/Stroke.hpp"

namespace paint::pilot {
namespace {

constexpr Rgba kLine = Rgba::hex(0x3a2418);
constexpr Rgba kMouth = Rgba::hex(0x7a2630);
constexpr Rgba kTongue = Rgba::hex(0xef7f86);
constexpr Rgba kTeeth = Rgba::hex(0xfffaf2);

// Reflects x about 128 and keeps the order of the points. A tapered stroke that starts near the
// nose therefore also starts there on the other side, so both halves thin outwards: 119 becomes
// 137.
Points mirrored(const Points& points) {
  Points out;
  for (const auto& q : points) out.push_back({256 - q.x, q.y});
  return out;
}

// side is -1 for the eye on the picture's left and 1 for the other. It only turns the lashes
// outwards; the highlight stays at the upper left in both eyes, as if lit by one lamp.
void drawEye(Painter& p, const PilotLook& look, glm::vec2 c, float side) {
  const Path white = Path::ellipse(c, {8.5f, 9.5f});
  p.fill(white, kTeeth);
  p.pushClip(white);
  p.fill(Path::circle(c + glm::vec2(0, 1), 6.2f), Paint::radial(c + glm::vec2(0, 3), {7, 7}, {{0, look.eyes.shaded(1.25f)}, {1, look.eyes.shaded(0.8f)}}));
  p.fill(Path::circle(c + glm::vec2(0, 1), 3.2f), Rgba::hex(0x15100d));
  p.fill(Path::circle(c + glm::vec2(-2.2f, -2.2f), 2.1f), colours::white);
  p.popClip();
  // Upper lid.
  p.fill(stroke::round(curves::arc(c, {8.8f, 9.8f}, 3.35f, 2.7f), 2.6f), kLine);
  if (look.feminine) {
    // The outer corner of the eye. For the right eye, centred at 147, it lies at x = 155.5 and the
    // first lash ends at 160.
    const glm::vec2 corner = c + glm::vec2(8.5f * side, -3);
    p.fill(stroke::tapered({corner, corner + glm::vec2(4.5f * side, -3.5f)}, 2.2f, 0.6f), kLine);
    p.fill(stroke::tapered({corner + glm::vec2(-2.5f * side, -3.5f), corner + glm::vec2(1.0f * side, -8)}, 2.0f, 0.6f), kLine);
  }
}

void drawBrows(Painter& p, const PilotLook& look) {
  const bool bushy = look.facialHair == FacialHair::BigMoustache;
  // Listed from the nose outwards, because the stroke narrows from its first point to its last.
  const Points left{{119, 114}, {109, 110}, {98, 113}};
  const Rgba colour = look.hair.shaded(0.82f);
  p.fill(stroke::tapered(curves::smoothLine(left), bushy ? 7.5f : 5.0f, bushy ? 4.5f : 2.5f), colour);
  p.fill(stroke::tapered(curves::smoothLine(mirrored(left)), bushy ? 7.5f : 5.0f, bushy ? 4.5f : 2.5f), colour);
}

void drawCheeks(Painter& p, const PilotLook& look) {
  const Rgba blush = Rgba::hex(0xff6f6f, 0.28f);
  for (const float x : {100.0f, 156.0f}) {
    // The blush reaches zero alpha at radius 9, the circle's own edge, so no rim shows on the
    // skin.
    p.fill(Path::circle({x, 154}, 9), Paint::radial({x, 154}, {9, 9}, {{0, blush}, {1, blush.withAlpha(0)}}));
  }
  if (!look.freckles) return;
  const Rgba dot = look.skin.shaded(0.7f).withAlpha(0.75f);
  // Only the left cheek's spots are listed; the loop reflects them, so 94 also gives 162.
  for (const glm::vec2 q : {glm::vec2{94, 148}, glm::vec2{101, 145}, glm::vec2{106, 151}, glm::vec2{98, 155}}) {
    p.fill(Path::circle(q, 1.4f), dot);
    p.fill(Path::circle({256 - q.x, q.y}, 1.4f), dot);
  }
}

void drawNose(Painter& p, const PilotLook& look) {
  p.fill(Path::ellipse({128, 146}, {6, 4.8f}), look.skin.shaded(0.84f));
  p.fill(Path::circle({126, 144.5f}, 1.8f), Rgba::hex(0xffffff, 0.45f));
}

Rgba lipColour(const PilotLook& look) { return look.feminine ? Rgba::hex(0xc4465a) : Rgba::hex(0x8e3b34); }

void drawMouth(Painter& p, const PilotLook& look) {
  switch (look.smile) {
    case Smile::Closed:
      p.fill(stroke::round(curves::smoothLine({{114, 160}, {128, 167}, {142, 160}}), 3.6f), lipColour(look));
      return;
    case Smile::Open:
    case Smile::Grin: {
      const bool grin = look.smile == Smile::Grin;
      // half is half the mouth's width and depth its drop at the centre line. A grin spans x = 109
      // to 147 and reaches y = 175 there; an open smile spans 114 to 142 and reaches 172.
      const float half = grin ? 19.0f : 14.0f;
      const float depth = grin ? 17.0f : 14.0f;
      Path mouth;
      mouth.moveTo({128 - half, 158}).quadTo({128, 163}, {128 + half, 158}).quadTo({128 + half * 0.6f, 158 + depth * 1.3f}, {128, 158 + depth});
      mouth.quadTo({128 - half * 0.6f, 158 + depth * 1.3f}, {128 - half, 158}).close();
      p.fill(mouth, kMouth);
      p.pushClip(mouth);
      // The tongue is centred one unit below the mouth's lowest middle point, so the clip leaves
      // just its upper part.
      p.fill(Path::ellipse({128, 158 + depth + 1}, {half * 0.6f, depth * 0.45f}), kTongue);
      // The rectangle is wider than the mouth and is cut to shape by the clip; its lower edge at
      // 164.5 gives the straight line of the teeth.
      if (grin) p.fill(Path::rect({100, 150}, {156, 164.5f}), kTeeth);
      p.popClip();
      // Follows the same curve as the mouth's upper edge, so the two must change together. It
      // comes after popClip, otherwise the half of the line outside the mouth would be lost.
      if (look.feminine) p.fill(stroke::round(curves::quad({128 - half, 158}, {128, 163}, {128 + half, 158}), 2.2f), lipColour(look));
      return;
    }
  }
}

// The first seven points follow the jaw from side to side, dropping to 192, just below the chin at
// 187. The other five return higher up and leave the mouth area open.
void drawBeard(Painter& p, const PilotLook& look) {
  if (look.facialHair != FacialHair::Beard) return;
  const Path beard = Path::smooth({{86, 138}, {92, 168}, {110, 186}, {128, 192}, {146, 186}, {164, 168}, {170, 138},
                                   {162, 154}, {146, 168}, {128, 172}, {110, 168}, {94, 154}});
  p.fill(beard, Paint::vertical(140, look.hair.shaded(1.05f), 192, look.hair.shaded(0.8f)));
}

void drawMoustache(Painter& p, const PilotLook& look) {
  // Only None is turned away, so a pilot with a beard also gets the small moustache.
  if (look.facialHair == FacialHair::None) return;
  const bool big = look.facialHair == FacialHair::BigMoustache;
  // Runs from the centre outwards like the brows. The big one ends at y = 150, above the point
  // before it, which curls its tip upwards.
  const Points left = big ? Points{{127, 154}, {114, 155}, {102, 162}, {93, 158}, {92, 150}}
                          : Points{{127, 154}, {116, 154}, {106, 159}, {100, 155}};
  const Rgba colour = look.hair.shaded(0.92f);
  p.fill(stroke::tapered(curves::smoothLine(left), big ? 14.0f : 9.0f, 3), colour);
  p.fill(stroke::tapered(curves::smoothLine(mirrored(left)), big ? 14.0f : 9.0f, 3), colour);
}

}  // namespace

Path faceOutline() {
  return Path::smooth({{76, 112}, {80, 146}, {96, 172}, {114, 184}, {128, 187}, {142, 184}, {160, 172}, {176, 146}, {180, 112}, {172, 84}, {128, 70}, {84, 84}});
}

void drawFace(Painter& p, const PilotLook& look) {
  const Path face = faceOutline();
  p.fill(face, Paint::vertical(90, look.skin.shaded(1.05f), 187, look.skin.shaded(0.9f)));
  drawCheeks(p, look);
  drawEye(p, look, {109, 131}, -1);
  drawEye(p, look, {147, 131}, 1);
  drawBrows(p, look);
  drawNose(p, look);
  // The beard goes under the mouth, so that it cannot cover the lips, and the moustache goes over
  // both.
  drawBeard(p, look);
  drawMouth(p, look);
  drawMoustache(p, look);
}

}  // namespace paint::pilot
