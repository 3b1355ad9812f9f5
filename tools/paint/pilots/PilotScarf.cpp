/*
 * Paints a pilot's striped scarf in fixed drawing coordinates, from back to front: two loose
 * tails, the wrap round the neck, then the knot that hides where they meet. The tails are straight
 * shapes built at their own origin and placed by a transform, while the wrap's bands are sampled
 * from a pair of curves. Both lay three scarf colours under a clip and then a translucent sheen
 * over them.
 */
#include <glm/geometric.hpp>

#include "pilots/PilotArtist.hpp"
#include "raster/Stroke.hpp"

namespace paint::pilot {
namespace {

constexpr Rgba kShadow = Rgba::hex(0x000000, 0.3f);

// The wrap's upper and lower edges are quadratic curves; the bands between them follow
// the same sag.
glm::vec2 edgePoint(float t, float band) {
  // t runs from left to right and band from the upper edge (0) to the lower (1). At t = 0.5 the
  // edges lie at y = 188 and y = 214, so band 0.5 gives 201.
  const glm::vec2 top0{82, 178}, topC{128, 198}, top1{174, 178};
  const glm::vec2 bot0{86, 202}, botC{128, 226}, bot1{170, 202};
  const float u = 1 - t;
  const glm::vec2 top = u * u * top0 + 2 * u * t * topC + t * t * top1;
  const glm::vec2 bottom = u * u * bot0 + 2 * u * t * botC + t * t * bot1;
  return top + (bottom - top) * band;
}

// Widens the band by one unit above and below, so neighbours overlap by two and no seam shows
// between their soft edges. The caller's clip trims what sticks out of the wrap.
Path bandBetween(float upper, float lower) {
  Points outline;
  constexpr int steps = 24;
  for (int i = 0; i <= steps; ++i) outline.push_back(edgePoint(static_cast<float>(i) / steps, upper) + glm::vec2(0, -1));
  for (int i = steps; i >= 0; --i) outline.push_back(edgePoint(static_cast<float>(i) / steps, lower) + glm::vec2(0, 1));
  return Path::polygon(outline);
}

void drawStripes(Painter& p, const PilotLook& look, const Path& shape, float halfWidth, float length, float shade) {
  p.pushClip(shape);
  const float third = 2 * halfWidth / 3;
  for (int i = 0; i < 3; ++i) {
    const float x0 = -halfWidth + third * static_cast<float>(i);
    // The outer stripes reach 4 units further out and all run past the fringe, which ends at
    // length + 6; the clip gives them their final shape.
    p.fill(Path::rect({x0 - (i == 0 ? 4.0f : 0.0f), -4}, {x0 + third + (i == 2 ? 4.0f : 0.0f), length + 8}),
           look.scarf[static_cast<std::size_t>(i)].shaded(shade));
  }
  p.fill(shape, Paint::linear({-halfWidth, 0}, {halfWidth, 0}, {{0, Rgba::hex(0x000000, 0.12f)}, {0.45f, Rgba::hex(0xffffff, 0.12f)}, {1, Rgba::hex(0x000000, 0.18f)}}));
  p.popClip();
}

// One loose end of the scarf, hanging along +y from its knot, with a fringe.
void drawTail(Painter& p, const PilotLook& look, const Affine& place, float length, float shade) {
  TransformScope scope(p, place);
  Points outline{{-11, 0}, {11, 0}, {14, length}};
  for (int i = 0; i <= 6; ++i) {
    // Walks back from x = 14 to -14 in six steps; the three odd points drop 6 units and form the
    // fringe's teeth.
    const float x = 14 - 28 * static_cast<float>(i) / 6;
    outline.push_back({x, length + (i % 2 == 1 ? 6.0f : 0.0f)});
  }
  outline.push_back({-14, length});
  const Path tail = Path::polygon(outline);
  p.shadow(tail, {2, 3}, 6, kShadow);
  drawStripes(p, look, tail, 14, length, shade);
}

}  // namespace

void drawScarf(Painter& painter, const PilotLook& look) {
  drawTail(painter, look, Affine::translate({160, 206}) * Affine::rotate(-0.05f), 36, 0.8f);
  // A negative angle swings the hanging end to the right: this one ends near (166, 248). It comes
  // second so that it overlaps the darker tail.
  drawTail(painter, look, Affine::translate({152, 206}) * Affine::rotate(-0.32f), 44, 1.0f);

  Points wrapOutline;
  constexpr int steps = 24;
  for (int i = 0; i <= steps; ++i) wrapOutline.push_back(edgePoint(static_cast<float>(i) / steps, 0));
  for (int i = steps; i >= 0; --i) wrapOutline.push_back(edgePoint(static_cast<float>(i) / steps, 1));
  const Path wrap = Path::smooth(wrapOutline);
  painter.shadow(wrap, {0, 4}, 7, kShadow);
  painter.pushClip(wrap);
  for (int i = 0; i < 3; ++i) {
    painter.fill(bandBetween(static_cast<float>(i) / 3, static_cast<float>(i + 1) / 3), look.scarf[static_cast<std::size_t>(i)]);
  }
  painter.fill(wrap, Paint::linear({80, 0}, {176, 0}, {{0, Rgba::hex(0x000000, 0.2f)}, {0.4f, Rgba::hex(0xffffff, 0.1f)}, {1, Rgba::hex(0x000000, 0.22f)}}));
  painter.popClip();

  const Path knot = Path::ellipse({154, 207}, {13, 11}, -0.3f);
  painter.shadow(knot, {1, 3}, 5, kShadow);
  painter.fill(knot, Paint::radial({150, 202}, {16, 16}, {{0, look.scarf[1].shaded(1.1f)}, {1, look.scarf[1].shaded(0.78f)}}));
  painter.fill(stroke::round(curves::quad({146, 200}, {154, 207}, {150, 217}), 2), look.scarf[1].shaded(0.6f), 0.6f);
}

}  // namespace paint::pilot
