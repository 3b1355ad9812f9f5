/*
 * Builds the list of pilot pictures, pairing a file path and pixel size with a function that
 * paints the picture when called. For each look in the cast, pilotPictures queues a framed card
 * and a round badge, and the two player keys also get a larger badge as an icon. Both layouts
 * paint from back to front: outline, backdrop, the pilot under a clip, then the pale frame over
 * the clipped edge.
 */
#include "pilots/PilotArtist.hpp"
#include "pilots/PilotCast.hpp"
#include "Picture.hpp"

namespace paint {
namespace {

constexpr Rgba kOutline = Rgba::hex(0x1b2638, 0.7f);

void drawClouds(Painter& p) {
  const Rgba cloud = Rgba::hex(0xffffff, 0.45f);
  for (const auto& [centre, size] : {std::pair{glm::vec2{46, 62}, 1.0f}, std::pair{glm::vec2{214, 38}, 0.8f}, std::pair{glm::vec2{222, 150}, 0.6f}}) {
    Path puff = Path::ellipse(centre, glm::vec2{26, 10} * size);
    puff.add(Path::circle(centre + glm::vec2(-8, -6) * size, 11 * size));
    puff.add(Path::circle(centre + glm::vec2(8, -9) * size, 14 * size));
    p.fill(puff, cloud);
  }
}

void drawPortrait(Painter& p, const PilotLook& look) {
  const Path card = Path::roundedRect({6, 6}, {250, 250}, 40);
  p.fill(Path::roundedRect({3, 3}, {253, 253}, 43), kOutline);
  p.fill(card, Paint::vertical(6, look.backdrop.shaded(0.97f), 250, look.backdrop.shaded(1.5f)));
  p.pushClip(card);
  drawClouds(p);
  pilot::draw(p, look);
  p.popClip();
  Path frame = Path::roundedRect({6, 6}, {250, 250}, 40);
  // The inner corner radius is 40 - 6 = 34, which keeps the frame an even 6 units wide round the
  // corners.
  frame.subtract(Path::roundedRect({12, 12}, {244, 244}, 34));
  p.fill(frame, Paint::vertical(6, Rgba::hex(0xffffff), 250, Rgba::hex(0xdde6ee)));
}

// The round table picture: the same pilot, head and scarf inside a ring.
void drawBadge(Painter& p, float size, const PilotLook& look) {
  const float half = size / 2;
  const glm::vec2 centre{half, half};
  const float ring = size * 0.05f;
  p.fill(Path::circle(centre, half), kOutline);
  const Path inside = Path::circle(centre, half - ring - size * 0.015f);
  p.fill(inside, Paint::vertical(0, look.backdrop.shaded(0.97f), size, look.backdrop.shaded(1.5f)));
  p.pushClip(inside);
  {
    // Puts grid point (128, 126) at the centre and fits 84 grid units into half - ring pixels. At
    // size 64 that is (32 - 3.2) / 84, about 0.34 pixels per unit.
    const float scale = (half - ring) / 84.0f;
    TransformScope scope(p, Affine::translate(centre) * Affine::scale(scale) * Affine::translate({-128, -126}));
    pilot::draw(p, look);
  }
  p.popClip();
  p.fill(Path::ring(centre, half - size * 0.015f, half - ring - size * 0.015f), Paint::vertical(0, Rgba::hex(0xffffff), size, Rgba::hex(0xd5dee8)));
}

}  // namespace

Pictures pilotPictures() {
  Pictures out;
  for (const PilotLook& look : pilotCast()) {
    // Drawn on a 256 grid, stored at half that: a results slot shows it 48 units
    // tall, under 80 pixels even on a phone's tallest screen, so more pixels were
    // only download.
    out.push_back({"sprites/Portrait_" + look.key + ".png", 128, 128, [look](Painter& p) {
                     TransformScope half(p, Affine::scale(0.5f));
                     drawPortrait(p, look);
                   }});
    // The look is captured by value, so the function holds its own copy once the loop has moved
    // on.
    out.push_back({"sprites/ChampTable_" + look.key + "_0.png", 64, 64, [look](Painter& p) { drawBadge(p, 64, look); }});
    if (look.key == "PlayerM" || look.key == "PlayerF") {
      const std::string icon = look.key == "PlayerM" ? "sprites/male.png" : "sprites/female.png";
      out.push_back({icon, 128, 128, [look](Painter& p) { drawBadge(p, 128, look); }});
    }
  }
  return out;
}

}  // namespace paint
