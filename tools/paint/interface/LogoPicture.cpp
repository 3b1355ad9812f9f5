/*
 * Paints the game's logo: a swoosh, a biplane at its end, the title and a few sparkles, in that
 * order, so that later parts cover earlier ones. The plane and its pilot are drawn around their
 * own origin, nose to the right, and drawLogo moves, tilts and scales them into place. The title
 * comes from drawTitleWord.
 */
#include <cmath>
#include <numbers>

#include "interface/Lettering.hpp"
#include "pilots/PilotArtist.hpp"
#include "Picture.hpp"
#include "raster/Stroke.hpp"

namespace paint {
namespace {

constexpr Rgba kBody = Rgba::hex(0xe8412f);
constexpr Rgba kWing = Rgba::hex(0xffc933);
constexpr Rgba kWood = Rgba::hex(0x5a3a2a);

void drawSwoosh(Painter& p) {
  // Both strokes widen towards the right and end behind the plane, which is painted over them.
  const Points path = curves::smoothLine({{70, 330}, {240, 300}, {430, 250}, {600, 200}, {700, 178}});
  p.fill(stroke::tapered(path, 4, 56), Rgba::hex(0x7cc8ff), 0.9f);
  const Points inner = curves::smoothLine({{110, 318}, {260, 290}, {440, 243}, {600, 196}, {690, 178}});
  p.fill(stroke::tapered(inner, 2, 30), colours::white);
}

void drawPilotInCockpit(Painter& p) {
  // The scarf streams back in the wind.
  p.fill(stroke::tapered(curves::smoothLine({{-14, -26}, {-44, -34}, {-66, -26}, {-92, -36}}), 10, 4), kBody.shaded(1.3f));
  p.fill(Path::circle({-6, -36}, 15), Rgba::hex(0xf1c7a5));
  Path helmet;
  // An outer curve goes over the head and an inner one comes back, so the helmet is a crescent
  // that leaves the face open below.
  helmet.moveTo({-22, -34}).cubicTo({-24, -58}, {14, -60}, {10, -34}).lineTo({4, -34}).cubicTo({2, -44}, {-14, -46}, {-16, -34}).close();
  p.fill(helmet, Rgba::hex(0x7a4a2a));
  p.fill(Path::circle({0, -44}, 6), Rgba::hex(0xd9a93a));
  p.fill(Path::circle({0, -44}, 3.8f), Rgba::hex(0x7fd4ff));
  p.fill(Path::circle({2, -34}, 2), Rgba::hex(0x2a1a12));
}

void drawPlane(Painter& p) {
  const Path fuselage = Path::smooth({{132, 0}, {120, -22}, {70, -30}, {0, -26}, {-90, -14}, {-142, -8}, {-144, 6}, {-90, 14}, {0, 26}, {70, 28}, {120, 20}});
  // Top wing and its struts sit behind the body.
  p.fill(stroke::round({{-2, -62}, {-8, 0}}, 5), kWood);
  p.fill(stroke::round({{52, -62}, {46, 0}}, 5), kWood);
  p.fill(Path::ellipse({18, -66}, {90, 13}), Paint::vertical(-79, kWing.shaded(1.2f), -53, kWing.shaded(0.8f)));
  p.fill(Path::smooth({{-112, -8}, {-150, -66}, {-130, -70}, {-92, -14}}), kBody.shaded(0.85f));
  p.shadow(fuselage, {0, 8}, 10, Rgba::hex(0x000000, 0.3f));
  // The pilot goes in before the fuselage, which then hides the lower edge of the face and the
  // start of the scarf, so that he sits inside.
  drawPilotInCockpit(p);
  p.fill(fuselage, Paint::vertical(-30, kBody.shaded(1.25f), 28, kBody.shaded(0.8f)));
  // The stripe and nose bands are plain rectangles reaching past the body; the clip trims them to
  // its curve.
  p.pushClip(fuselage);
  p.fill(Path::rect({-160, -2}, {140, 6}), colours::white);
  p.fill(Path::rect({96, -40}, {140, 40}), Rgba::hex(0xd0d8e0));
  p.fill(Path::rect({92, -40}, {97, 40}), Rgba::hex(0x8a96a4));
  p.popClip();
  p.fill(Path::circle({-46, 2}, 13), colours::white);
  p.fill(Path::circle({-46, 2}, 8), Rgba::hex(0x2f6fe0));
  p.fill(Path::circle({-46, 2}, 3.5f), kBody);
  p.fill(Path::ellipse({-122, 6}, {34, 7}), kBody.shaded(0.75f));
  // The lower wing is painted over the body and the top wing behind it, which gives the plane its
  // depth.
  p.fill(Path::ellipse({24, 10}, {74, 12}), Paint::vertical(-2, kWing.shaded(1.2f), 22, kWing.shaded(0.78f)));
  // Wheels.
  p.fill(stroke::round({{40, 20}, {30, 58}}, 5), kWood);
  p.fill(Path::circle({30, 60}, 13), Rgba::hex(0x2a2a30));
  p.fill(Path::circle({30, 60}, 5), Rgba::hex(0xc9d2dc));
  // Spinning propeller.
  p.fill(Path::ellipse({140, 0}, {7, 62}), Rgba::hex(0xffffff, 0.35f));
  // Each blade covers 4 to 56 units from the hub, within the blurred disc's 62. The spinner,
  // painted last, closes the gap between them.
  p.fill(Path::ellipse({140, -30}, {3.5f, 26}), Rgba::hex(0x3a2a20, 0.8f));
  p.fill(Path::ellipse({140, 30}, {3.5f, 26}), Rgba::hex(0x3a2a20, 0.8f));
  p.fill(Path::ellipse({136, 0}, {12, 10}), Paint::vertical(-10, Rgba::hex(0xffffff), 10, Rgba::hex(0x9aa6b4)));
}

void sparkle(Painter& p, glm::vec2 c, float r) {
  const float pi = std::numbers::pi_v<float>;
  Points star;
  for (int i = 0; i < 8; ++i) {
    const float a = pi / 4 * static_cast<float>(i);
    // Long and short points alternate every 45 degrees, which makes a four-pointed star: with r =
    // 14 the inner corners lie at 3.5.
    const float radius = i % 2 == 0 ? r : r * 0.25f;
    star.push_back(c + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  p.fill(Path::polygon(star), colours::white);
}

void drawLogo(Painter& p) {
  drawSwoosh(p);
  {
    // The negative angle lifts the nose. The scope ends before the title, which would otherwise be
    // tilted along with the plane.
    TransformScope scope(p, Affine::translate({780, 160}) * Affine::rotate(-0.2f) * Affine::scale(1.05f));
    drawPlane(p);
  }
  // At scale 1 the word is 870 units wide before its slant and outline, so a longer one needs a
  // smaller scale to fit the 1024 wide picture.
  drawTitleWord(p, "AIR RACE", {512, 390}, 1.0f);
  sparkle(p, {120, 250}, 14);
  sparkle(p, {960, 300}, 10);
  sparkle(p, {560, 150}, 9);
}

}  // namespace

Pictures logoPictures() { return {{"sprites/logo.png", 1024, 512, drawLogo}}; }

}  // namespace paint
