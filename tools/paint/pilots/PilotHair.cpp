/*
 * Paints the hair in two passes: drawHairBehind for what hangs behind the face and drawFringe for
 * what falls over the forehead. Both switch on the hair style, and a style may leave one pass
 * empty. Shapes mostly go through fillHair, which gives them a soft shadow and a gradient from the
 * look's hair colour. The helmet is painted later and hides the upper edge of the fringe.
 */
#include "pilots/PilotArtist.hpp"
#include "raster/Stroke.hpp"

namespace paint::pilot {
namespace {

constexpr Rgba kShadow = Rgba::hex(0x000000, 0.25f);

// Reflecting an outline turns its direction round, so the points are also read backwards, which
// keeps both sides running the same way.
Points mirrored(const Points& points) {
  Points out;
  for (auto it = points.rbegin(); it != points.rend(); ++it) out.push_back({256 - it->x, it->y});
  return out;
}

// top and bottom are the heights where the gradient starts and ends. Pass roughly the shape's own
// extent, or it will not run from light to dark across the whole shape.
Paint hairPaint(const PilotLook& look, float top, float bottom) {
  return Paint::vertical(top, look.hair.shaded(1.12f), bottom, look.hair.shaded(0.8f));
}

void fillHair(Painter& p, const PilotLook& look, const Path& shape, float top, float bottom) {
  p.shadow(shape, {0, 3}, 6, kShadow);
  p.fill(shape, hairPaint(look, top, bottom));
}

// A few lighter strands, so the hair reads as hair.
void strands(Painter& p, const PilotLook& look, const std::vector<Points>& lines, float width) {
  for (const auto& line : lines) p.fill(stroke::tapered(curves::smoothLine(line), width, 0.5f), look.hair.shaded(1.3f), 0.55f);
}

void sidesBoth(Painter& p, const PilotLook& look, const Points& left, float top, float bottom) {
  fillHair(p, look, Path::smooth(left), top, bottom);
  fillHair(p, look, Path::smooth(mirrored(left)), top, bottom);
}

// Stacks six lobes, each 14 below the last and painted over it. Odd and even ones lean opposite
// ways and shift 2 to either side, which gives the plaited look. The lobes narrow from a half
// width of 11 to 8, and the sign of sway sets the side the braid drifts to.
void braid(Painter& p, const PilotLook& look, glm::vec2 from, float sway) {
  for (int i = 0; i < 6; ++i) {
    const float t = static_cast<float>(i);
    const float turn = i % 2 == 0 ? 0.5f : -0.5f;
    const glm::vec2 c = from + glm::vec2(sway * t + turn * 4, 14 * t);
    const Path lobe = Path::ellipse(c, {11 - 0.6f * t, 8}, turn);
    p.shadow(lobe, {0, 2}, 3, kShadow);
    p.fill(lobe, Paint::radial(c - glm::vec2(3, 3), {13, 13}, {{0, look.hair.shaded(1.2f)}, {1, look.hair.shaded(0.8f)}}));
  }
  // The last lobe is centred 70 down and ends at 78, so a tie at 80 covers its tip. The factor 5.6
  // carries the sideways drift on to that height.
  const glm::vec2 tie = from + glm::vec2(sway * 5.6f, 80);
  p.fill(Path::roundedRect(tie - glm::vec2(6, 3), tie + glm::vec2(6, 3), 3), look.scarf[0].shaded(0.9f));
  p.fill(Path::smooth({tie + glm::vec2(-5, 2), tie + glm::vec2(5, 2), tie + glm::vec2(7, 14), tie + glm::vec2(0, 18), tie + glm::vec2(-7, 14)}),
         hairPaint(look, tie.y, tie.y + 18));
}

}  // namespace

void drawHairBehind(Painter& p, const PilotLook& look) {
  switch (look.hairStyle) {
    case HairStyle::Long:
      fillHair(p, look, Path::smooth({{66, 96}, {52, 150}, {56, 208}, {72, 236}, {100, 226}, {128, 214}, {156, 226}, {184, 236}, {200, 208}, {204, 150}, {190, 96}, {128, 64}}), 64, 236);
      strands(p, look, {{{64, 150}, {62, 190}, {74, 226}}, {{192, 150}, {194, 190}, {182, 226}}}, 5);
      break;
    case HairStyle::Bob:
      sidesBoth(p, look, {{66, 104}, {56, 146}, {60, 186}, {78, 196}, {96, 190}, {92, 140}, {86, 108}}, 100, 196);
      break;
    case HairStyle::Wavy:
      // The one style whose back hair depends on feminine: waves down to y = 228, or a shorter
      // shape that ends at 178.
      if (look.feminine) {
        sidesBoth(p, look, {{66, 100}, {50, 140}, {60, 176}, {48, 206}, {70, 228}, {98, 214}, {92, 170}, {90, 120}}, 100, 228);
        strands(p, look, {{{58, 150}, {66, 178}, {58, 206}}}, 4);
      } else {
        sidesBoth(p, look, {{66, 104}, {56, 140}, {64, 170}, {82, 178}, {92, 150}, {90, 112}}, 100, 178);
      }
      break;
    case HairStyle::Curls: {
      // Centres for the left side only; the right side reflects them in both loops below.
      const Points left{{64, 104}, {54, 126}, {48, 150}, {50, 174}, {58, 196}, {74, 212}, {92, 216}};
      Path cloud;
      for (std::size_t i = 0; i < left.size(); ++i) {
        // The radius cycles through 15, 17 and 19, so neighbouring curls differ in size.
        const float r = 15 + static_cast<float>(i % 3) * 2;
        cloud.add(Path::circle(left[i], r)).add(Path::circle({256 - left[i].x, left[i].y}, r));
      }
      // Two larger circles fill the space between the curls and the head.
      cloud.add(Path::circle({76, 160}, 24)).add(Path::circle({180, 160}, 24));
      // The curls are joined in one path so that the shadow is cast by the whole cloud, not by one
      // curl on the next.
      fillHair(p, look, cloud, 90, 230);
      for (const auto& c : left) {
        for (const float side : {-1.0f, 1.0f}) {
          // Only the position is reflected. The arc keeps its angles, so the shine sits at the
          // upper left on both sides.
          const glm::vec2 at{side < 0 ? c.x : 256 - c.x, c.y};
          p.fill(stroke::round(curves::arc(at + glm::vec2(-2, -2), {8, 8}, 3.6f, 2.2f), 2.2f), look.hair.shaded(1.25f), 0.8f);
        }
      }
      break;
    }
    case HairStyle::Ponytail:
      fillHair(p, look, Path::smooth({{178, 98}, {204, 100}, {222, 128}, {224, 168}, {210, 204}, {200, 184}, {202, 150}, {190, 126}}), 98, 204);
      // The band comes after the hair it holds, and covers the top of the tail.
      p.fill(Path::roundedRect({184, 98}, {204, 112}, 5), look.scarf[1]);
      strands(p, look, {{{206, 118}, {214, 150}, {208, 186}}}, 4);
      break;
    // Nothing hangs behind the head for these. Braids fall in front of the shoulders, so
    // drawFringe paints them.
    case HairStyle::Braids:
    case HairStyle::SweptFringe:
    case HairStyle::SpikyFringe:
      break;
  }
}

void drawFringe(Painter& p, const PilotLook& look) {
  switch (look.hairStyle) {
    case HairStyle::SweptFringe:
      fillHair(p, look, Path::smooth({{92, 102}, {124, 94}, {164, 100}, {160, 110}, {136, 112}, {112, 120}, {96, 116}}), 94, 120);
      strands(p, look, {{{150, 104}, {128, 108}, {108, 116}}}, 3);
      break;
    case HairStyle::SpikyFringe: {
      // The three points run along the top from left to right; the loop then comes back from x =
      // 166 to 90, which closes the outline without crossing it.
      Points spikes{{90, 100}, {128, 94}, {166, 100}};
      for (int i = 0; i <= 6; ++i) {
        const float x = 166 - 76 * static_cast<float>(i) / 6;
        // Odd steps reach down to 120 and even ones stop at 108, which makes three spikes. The
        // polygon keeps their tips sharp where a smooth path would round them.
        spikes.push_back({x, 100 + (i % 2 == 1 ? 20.0f : 8.0f)});
      }
      const Path fringe = Path::polygon(spikes);
      p.shadow(fringe, {0, 3}, 5, kShadow);
      p.fill(fringe, hairPaint(look, 94, 120));
      break;
    }
    case HairStyle::Curls: {
      Path curls;
      for (const glm::vec2 c : {glm::vec2{100, 106}, glm::vec2{115, 104}, glm::vec2{130, 103}, glm::vec2{145, 104}, glm::vec2{158, 107}}) curls.add(Path::circle(c, 9));
      fillHair(p, look, curls, 94, 116);
      // These are the x positions of the five circles above, so move both together to keep a shine
      // on each curl.
      for (const float x : {100.0f, 115.0f, 130.0f, 145.0f, 158.0f}) {
        p.fill(stroke::round(curves::arc({x - 1, 105}, {4.5f, 4.5f}, 3.6f, 2.2f), 1.6f), look.hair.shaded(1.25f), 0.8f);
      }
      break;
    }
    case HairStyle::Bob:
      fillHair(p, look, Path::smooth({{90, 100}, {128, 94}, {166, 100}, {164, 114}, {128, 114}, {92, 116}}), 94, 116);
      break;
    case HairStyle::Long:
    case HairStyle::Ponytail:
    case HairStyle::Wavy:
      fillHair(p, look, Path::smooth({{92, 100}, {140, 94}, {166, 102}, {158, 112}, {132, 108}, {104, 118}, {94, 114}}), 94, 118);
      // A second lock at the right temple. Painted after the first, it drops its shadow on it.
      fillHair(p, look, Path::smooth({{164, 100}, {168, 114}, {160, 124}, {150, 110}}), 100, 124);
      break;
    case HairStyle::Braids:
      fillHair(p, look, Path::smooth({{92, 100}, {128, 94}, {166, 100}, {158, 112}, {128, 106}, {98, 112}}), 94, 112);
      // The braids start at y = 162, beside the helmet's flaps, which are painted later and cover
      // part of their tops. Opposite sways spread them away from each other.
      braid(p, look, {84, 162}, -1.5f);
      braid(p, look, {172, 162}, 1.5f);
      break;
  }
}

}  // namespace paint::pilot
