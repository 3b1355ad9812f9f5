// The pictures of the browser page itself: the home-screen icons of the installed app
// and the "turn your phone" picture shown over the game in portrait.
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "interface/LogoPlane.hpp"
#include "Picture.hpp"
#include "raster/Stroke.hpp"

namespace paint {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr Rgba kSkyTop = Rgba::hex(0x1a55a5);
constexpr Rgba kSkyLow = Rgba::hex(0x9fd6f8);
constexpr Rgba kSea = Rgba::hex(0x1f7fb8);
constexpr Rgba kSeaDeep = Rgba::hex(0x0b2a4a);

// Sky over sea on a 512 grid, the plane banking across the horizon. `inset` shrinks the
// plane towards the middle, for the maskable icon whose corners a launcher may cut.
void drawIcon(Painter& p, float inset) {
  const float horizon = 330;
  p.fill(Path::rect({0, 0}, {512, horizon}), Paint::vertical(0, kSkyTop, horizon, kSkyLow));
  p.fill(Path::rect({0, horizon}, {512, 512}), Paint::vertical(horizon, kSea, 512, kSeaDeep));
  for (int i = 0; i < 4; ++i) {
    const float y = horizon + 30 + 38 * static_cast<float>(i);
    p.fill(stroke::round({{90.0f + 30 * static_cast<float>(i), y}, {420.0f - 24 * static_cast<float>(i), y}}, 5),
           Rgba::hex(0xffffff, 0.22f));
  }
  const float scale = 1.25f * inset;
  TransformScope scope(p, Affine::translate({276, 236}) * Affine::rotate(-0.22f) * Affine::scale(scale));
  drawLogoPlane(p);
}

// A rounded square, as launchers that do not mask draw it.
void drawRoundedIcon(Painter& p) {
  const Path tile = Path::roundedRect({0, 0}, {512, 512}, 96);
  p.pushClip(tile);
  drawIcon(p, 1.0f);
  p.popClip();
}

// A phone held upright, an arrow turning it, and the phone on its side, in white on
// the page's dark blue. On a 512 grid.
void drawTurnPhone(Painter& p) {
  auto phone = [&p](glm::vec2 centre, glm::vec2 half, float alpha) {
    const Path body = Path::roundedRect(centre - half, centre + half, 22);
    Path frame = body;
    frame.subtract(Path::roundedRect(centre - half + glm::vec2(10, 10), centre + half - glm::vec2(10, 10), 14));
    p.shadow(body, {0, 6}, 12, Rgba::hex(0x000000, 0.35f * alpha));
    p.fill(frame, Rgba::hex(0xffffff, alpha));
    p.fill(Path::roundedRect(centre - half + glm::vec2(16, 16), centre + half - glm::vec2(16, 16), 8),
           Paint::vertical(centre.y - half.y, kSkyTop.withAlpha(alpha), centre.y + half.y, kSea.withAlpha(alpha)));
  };
  phone({130, 290}, {62, 118}, 0.55f);
  phone({370, 330}, {118, 62}, 1.0f);
  // A turn, clockwise, over the top from the upright phone to the lying one.
  Points arc;
  for (int i = 0; i <= 24; ++i) {
    const float a = pi * (1.1f + 0.75f * static_cast<float>(i) / 24);
    arc.push_back(glm::vec2(260, 230) + 120.0f * glm::vec2(std::cos(a), std::sin(a)));
  }
  p.fill(stroke::round(arc, 16), colours::white);
  const glm::vec2 tip = arc.back();
  const glm::vec2 along = glm::normalize(arc.back() - arc[arc.size() - 3]);
  const glm::vec2 across{-along.y, along.x};
  p.fill(Path::polygon({tip + along * 30.0f, tip + across * 24.0f, tip - across * 24.0f}), colours::white);
}

}  // namespace

Pictures webPictures() {
  return {
      {"icons/icon-192.png", 192, 192, [](Painter& p) {
         TransformScope s(p, Affine::scale(192.0f / 512));
         drawRoundedIcon(p);
       }},
      {"icons/icon-512.png", 512, 512, drawRoundedIcon},
      // Launchers cut a maskable icon to their own shape: full bleed, the plane inside
      // the middle 80 per cent.
      {"icons/icon-maskable-512.png", 512, 512, [](Painter& p) { drawIcon(p, 0.8f); }},
      // iOS rounds the corners itself and wants no transparency.
      {"icons/apple-touch-icon.png", 180, 180, [](Painter& p) {
         TransformScope s(p, Affine::scale(180.0f / 512));
         drawIcon(p, 1.0f);
       }},
      {"turn-phone.png", 512, 512, drawTurnPhone},
  };
}

}  // namespace paint
