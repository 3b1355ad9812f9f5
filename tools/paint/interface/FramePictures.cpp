#include "Picture.hpp"

namespace paint {
namespace {

// Frames are painted at twice the size they are shown at (the scenes draw them sliced,
// two picture pixels per canvas unit), so that they stay sharp on a dense phone screen.
// Everything that varies along a frame's edges varies downwards only, so that its
// middle stretches cleanly.

constexpr Rgba kShadow = Rgba::hex(0x061226, 0.45f);

// A rounded outline of the given width just inside a rounded rectangle.
Path rimOf(glm::vec2 min, glm::vec2 max, float radius, float width) {
  Path rim = Path::roundedRect(min, max, radius);
  rim.subtract(Path::roundedRect(min + glm::vec2(width), max - glm::vec2(width), radius - width));
  return rim;
}

// A deep blue, slightly see-through panel with a light rim and a soft shadow below.
void drawPanel(Painter& p) {
  constexpr glm::vec2 min{8, 6};
  constexpr glm::vec2 max{248, 242};
  const Path body = Path::roundedRect(min, max, 52);
  p.shadow(body, {0, 6}, 12, kShadow);
  p.fill(body, Paint::vertical(min.y, Rgba::hex(0x1b4178, 0.96f), max.y, Rgba::hex(0x0c2146, 0.97f)));
  p.fill(rimOf(min, max, 52, 4), Rgba::hex(0xa8d0ff, 0.9f));
  // A faint second line inside the rim, lit from above.
  p.fill(rimOf(min + glm::vec2(7), max - glm::vec2(7), 45, 2), Paint::vertical(min.y, Rgba::hex(0xffffff, 0.22f), max.y, Rgba::hex(0xffffff, 0.0f)));
}

// A hint that comes up over a screen: lighter than the panels below it, with a gold rim.
void drawTip(Painter& p) {
  constexpr glm::vec2 min{8, 6};
  constexpr glm::vec2 max{248, 242};
  const Path body = Path::roundedRect(min, max, 52);
  p.shadow(body, {0, 8}, 16, Rgba::hex(0x061226, 0.6f));
  p.fill(body, Paint::vertical(min.y, Rgba::hex(0x3a7fd0), max.y, Rgba::hex(0x1f539e)));
  p.fill(rimOf(min, max, 52, 6), Paint::vertical(min.y, Rgba::hex(0xffe27a), max.y, Rgba::hex(0xf2a11e)));
  p.fill(rimOf(min + glm::vec2(9), max - glm::vec2(9), 43, 2), Rgba::hex(0xffffff, 0.25f));
}

// A plain white rounded strip for table rows and option rows: the scenes tint it.
void drawRow(Painter& p) { p.fill(Path::roundedRect({2, 2}, {62, 62}, 16), colours::white); }

// A push button: a darker lip below a glossy face with a firm rim.
void drawButton(Painter& p, Rgba top, Rgba bottom, Rgba lip, Rgba rim) {
  constexpr float radius = 40;
  const Path base = Path::roundedRect({6, 14}, {250, 118}, radius);
  p.shadow(base, {0, 4}, 8, kShadow);
  p.fill(base, lip);
  const Path face = Path::roundedRect({6, 6}, {250, 110}, radius);
  p.fill(face, Paint::vertical(6, top, 110, bottom));
  p.fill(rimOf({6, 6}, {250, 110}, radius, 4), rim);
  p.pushClip(face);
  p.fill(Path::roundedRect({20, 12}, {236, 52}, 20), Paint::vertical(12, Rgba::hex(0xffffff, 0.55f), 52, Rgba::hex(0xffffff, 0.08f)));
  p.popClip();
}

// The name entry: a white well with a blue rim and a shadow along its inner top edge.
void drawField(Painter& p) {
  constexpr glm::vec2 min{6, 6};
  constexpr glm::vec2 max{250, 122};
  const Path face = Path::roundedRect(min, max, 32);
  p.shadow(face, {0, 3}, 6, Rgba::hex(0x061226, 0.3f));
  p.fill(face, Paint::vertical(min.y, Rgba::hex(0xeef4fb), max.y, Rgba::hex(0xffffff)));
  p.pushClip(face);
  p.fill(Path::rect({0, 0}, {256, 30}), Paint::vertical(min.y, Rgba::hex(0x0e2a52, 0.22f), 30, Rgba::hex(0x0e2a52, 0.0f)));
  p.popClip();
  p.fill(rimOf(min, max, 32, 4), Rgba::hex(0x3f7fd6));
}

// A gold ribbon for screen titles: a band with its two tails folded behind. Only its
// middle stretches across; it is shown at its own height.
void drawBanner(Painter& p) {
  const Rgba tail = Rgba::hex(0xd9861c);
  for (const float side : {-1.0f, 1.0f}) {
    const float outer = 256 + side * 250;
    const float inner = 256 + side * 176;
    const Path end = Path::polygon({{inner, 34}, {outer, 34}, {outer - side * 24, 78}, {outer, 122}, {inner, 122}});
    p.shadow(end, {0, 3}, 6, kShadow);
    p.fill(end, Paint::vertical(34, tail.shaded(1.1f), 122, tail.shaded(0.75f)));
    // The fold where the tail turns in behind the band.
    p.fill(Path::polygon({{256 + side * 200, 104}, {256 + side * 176, 122}, {256 + side * 176, 104}}), tail.shaded(0.45f));
  }
  const Path band = Path::roundedRect({56, 8}, {456, 106}, 18);
  p.shadow(band, {0, 5}, 8, kShadow);
  p.fill(band, Paint::linear({0, 8}, {0, 106}, {{0, Rgba::hex(0xfff1a0)}, {0.45f, Rgba::hex(0xffcf3a)}, {1, Rgba::hex(0xf59a1c)}}));
  p.fill(rimOf({56, 8}, {456, 106}, 18, 4), Rgba::hex(0xa85a06));
  p.pushClip(band);
  p.fill(Path::rect({56, 12}, {456, 40}), Rgba::hex(0xffffff, 0.3f));
  p.popClip();
}

// A bright metal disc that the scenes tint: gold, silver and bronze places, and the
// round badge between two pilots of a pair.
void drawMedal(Painter& p) {
  constexpr glm::vec2 centre{64, 62};
  const Path disc = Path::circle(centre, 54);
  p.shadow(disc, {0, 4}, 8, kShadow);
  p.fill(disc, Paint::vertical(8, Rgba::hex(0xffffff), 116, Rgba::hex(0xa9b4c2)));
  p.fill(Path::ring(centre, 54, 49), Rgba::hex(0x6e7c8f));
  p.fill(Path::ring(centre, 44, 41), Rgba::hex(0xffffff, 0.6f));
  p.pushClip(disc);
  p.fill(Path::ellipse(centre + glm::vec2(0, -28), {40, 20}), Rgba::hex(0xffffff, 0.35f));
  p.popClip();
}

// A results slot: its background says how the pilot's pair went.
void drawSlot(Painter& p, Rgba colour) {
  constexpr glm::vec2 min{4, 4};
  constexpr glm::vec2 max{252, 124};
  p.fill(Path::roundedRect(min, max, 34), colour.shaded(0.45f));
  const Path face = Path::roundedRect(min + glm::vec2(4), max - glm::vec2(4), 30);
  p.fill(face, Paint::linear({0, 8}, {0, 120}, {{0, colour.shaded(1.3f)}, {0.5f, colour}, {1, colour.shaded(0.8f)}}));
  p.pushClip(face);
  p.fill(Path::roundedRect({14, 12}, {242, 58}, 22), Paint::vertical(12, Rgba::hex(0xffffff, 0.3f), 58, Rgba::hex(0xffffff, 0.04f)));
  p.popClip();
}

}  // namespace

Pictures framePictures() {
  return {
      {"sprites/panel.png", 256, 256, drawPanel},
      {"sprites/tip.png", 256, 256, drawTip},
      {"sprites/row.png", 64, 64, drawRow},
      {"sprites/button.png", 256, 128,
       [](Painter& p) { drawButton(p, Rgba::hex(0xffffff), Rgba::hex(0xd6e4f3), Rgba::hex(0x7f9cc0), Rgba::hex(0x5f82ad)); }},
      {"sprites/button_go.png", 256, 128,
       [](Painter& p) { drawButton(p, Rgba::hex(0xffe27a), Rgba::hex(0xffa51f), Rgba::hex(0xc0650a), Rgba::hex(0xa9560a)); }},
      {"sprites/field.png", 256, 128, drawField},
      {"sprites/banner.png", 512, 128, drawBanner},
      {"sprites/medal.png", 128, 128, drawMedal},
      {"sprites/ganhou.png", 256, 128, [](Painter& p) { drawSlot(p, Rgba::hex(0x2fae55)); }},
      {"sprites/perdeu.png", 256, 128, [](Painter& p) { drawSlot(p, Rgba::hex(0xd4433b)); }},
      {"sprites/azul.png", 256, 128, [](Painter& p) { drawSlot(p, Rgba::hex(0x2f7de0)); }},
      {"sprites/slot.png", 256, 128, [](Painter& p) { drawSlot(p, Rgba::hex(0x2d4468)); }},
  };
}

}  // namespace paint
