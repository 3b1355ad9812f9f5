/*
 * Paints a desert strip from back to front: hazy far mesas, banded middle mesas, then a sand ridge
 * with cacti and stones. mesaHeights turns a list of Mesa values into a height profile, and the
 * same list and floor go to modelMesas, so that light and shade land on the shapes just filled.
 * The dice have fixed seeds, and changing the number or order of draws moves whatever is drawn
 * after them.
 */
#include <cmath>

#include "scenery/SkylineKit.hpp"
#include "scenery/Skylines.hpp"
#include "raster/Stroke.hpp"

namespace paint::skyline {
namespace {

// Centre and widths run across the strip, while top is a y coordinate, so a smaller top makes a
// taller mesa. slope is the width of the cliff on either side, not a gradient, and it must be
// above zero where a cliff is wanted.
struct Mesa {
  float centre;
  float halfTop;
  float slope;
  float top;
};

float wrappedDistance(float x, float centre) {
  // Measures the shorter way round the strip, so a mesa near one edge also shapes the other. For x
  // = 1000 and centre = 120, the sum 2416 leaves 368 after fmod, and 368 - 512 gives a distance of
  // 144 instead of 880. The added one and a half widths keep the argument of fmod positive for
  // positions on the strip.
  float d = std::fmod(x - centre + 1.5f * kWidth, kWidth) - kWidth / 2;
  return std::fabs(d);
}

// Flat tops with steep sides on a gentle floor.
std::vector<float> mesaHeights(float floor, const std::vector<Mesa>& mesas, float roughness, int seed) {
  std::vector<float> heights;
  Dice dice(static_cast<std::uint32_t>(seed));
  for (int i = 0; i < 512; ++i) {
    const float x = static_cast<float>(i) * kWidth / 512;
    // Three whole waves across the width, so the floor meets itself at the seam.
    float y = floor + 3 * std::sin(x / kWidth * 2 * 3.14159265f * 3);
    for (const Mesa& m : mesas) {
      const float d = wrappedDistance(x, m.centre);
      if (d < m.halfTop) {
        // y grows downwards, so min keeps whichever ground is higher, and overlapping mesas merge
        // instead of adding up.
        y = std::min(y, m.top);
      } else if (d < m.halfTop + m.slope) {
        const float t = (d - m.halfTop) / m.slope;
        // The cubic eases the cliff in and out with no kink at the cap or the floor. With top 120
        // and floor 190, t = 0.5 gives 155.
        y = std::min(y, m.top + (floor - m.top) * t * t * (3 - 2 * t));
      }
    }
    heights.push_back(y + dice.between(-roughness, roughness));
  }
  return heights;
}

void strata(Painter& p, const Path& shape, float top, Rgba base) {
  p.pushClip(shape);
  for (float y = top; y < kHeight; y += 14) {
    p.fill(band(y, y + 5), base.shaded(0.88f));
    p.fill(band(y + 5, y + 6), base.shaded(1.12f));
  }
  p.popClip();
}

// Light on the cap rock, shade down the right-hand cliffs.
void modelMesas(Painter& p, const Path& shape, const std::vector<Mesa>& mesas, float floor, Rgba base) {
  p.pushClip(shape);
  for (const Mesa& m : mesas) {
    const float c = m.centre;
    p.fill(Path::rect({c - m.halfTop - m.slope, m.top - 2}, {c + m.halfTop + m.slope, m.top + 7}), base.shaded(1.18f));
    // The shade overshoots the cap and cliff by a few units, and the clip trims it back to the
    // true outline.
    p.fill(Path::polygon({{c + m.halfTop * 0.55f, m.top - 2}, {c + m.halfTop + 2, m.top - 2}, {c + m.halfTop + m.slope + 4, floor + 4},
                          {c + m.halfTop * 0.45f + m.slope, floor + 4}}),
           base.shaded(0.7f), 0.55f);
  }
  p.popClip();
}

void cactus(Painter& p, glm::vec2 foot, float size) {
  const Rgba green = Rgba::hex(0x4f9a58);
  const Paint skin = Paint::linear(foot - glm::vec2(6 * size, 0), foot + glm::vec2(6 * size, 0), {{0, green.shaded(1.15f)}, {1, green.shaded(0.75f)}});
  p.fill(stroke::round({foot, foot + glm::vec2(0, -44) * size}, 11 * size), skin);
  p.fill(stroke::round({foot + glm::vec2(0, -20) * size, foot + glm::vec2(-14, -22) * size, foot + glm::vec2(-14, -34) * size}, 8 * size), skin);
  p.fill(stroke::round({foot + glm::vec2(0, -28) * size, foot + glm::vec2(12, -28) * size, foot + glm::vec2(12, -40) * size}, 8 * size), skin);
}

}  // namespace

void drawMesas(Painter& p) {
  const std::vector<Mesa> farMesas{{120, 60, 26, 120}, {470, 40, 20, 132}, {760, 90, 30, 112}};
  const Rgba haze = Rgba::hex(0xeebf9e);
  const Path far = profile(mesaHeights(190, farMesas, 0.4f, 3));
  p.fill(far, Paint::vertical(100, haze.shaded(1.04f), 220, haze.shaded(0.95f)));
  modelMesas(p, far, farMesas, 190, haze.shaded(0.98f));
  const Rgba rock = Rgba::hex(0xd6804c);
  const std::vector<Mesa> middleMesas{{300, 70, 22, 134}, {610, 36, 18, 150}, {930, 60, 26, 142}};
  const Path middle = profile(mesaHeights(216, middleMesas, 0.5f, 4));
  p.fill(middle, Paint::vertical(130, rock.shaded(1.08f), 230, rock.shaded(0.85f)));
  // The layers go on before the light and shade, so that modelMesas tints them along with the
  // rock.
  strata(p, middle, 148, rock);
  modelMesas(p, middle, middleMesas, 216, rock);
  p.fill(ridge(230, {{6, 3, 0.4f}, {4, 7, 2.0f}}), Paint::vertical(215, Rgba::hex(0xf3cd88), kHeight, Rgba::hex(0xe2ad62)));
  Dice dice(5);
  // These waves must stay the same as those of the sand ridge above, or the cacti would float or
  // sink. Adding 10 sets each foot a little down the slope, in front of the skyline.
  for (const float x : {90.0f, 410.0f, 560.0f, 820.0f}) cactus(p, {x, heightAt(230, {{6, 3, 0.4f}, {4, 7, 2.0f}}, x) + 10}, dice.between(0.8f, 1.1f));
  for (int i = 0; i < 14; ++i) {
    const float x = dice.between(0, kWidth);
    const float y = heightAt(230, {{6, 3, 0.4f}, {4, 7, 2.0f}}, x) + dice.between(10, 24);
    p.fill(Path::ellipse({x, y}, {dice.between(4, 9), dice.between(2.5f, 4)}), Rgba::hex(0xb77a48));
  }
}

}  // namespace paint::skyline
