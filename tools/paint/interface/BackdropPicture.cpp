/*
 * Paints a wide picture of sky, low hills, sea and distant pylons in fixed canvas units.
 * drawBackdrop works from back to front, and hills, cloud and pylon each supply one kind of object
 * for it. One Dice runs through the clouds and then the wave crests, so an extra draw early on
 * changes what comes after it. backdropPictures hands the drawing over as a function, to be called
 * with a Painter.
 */
#include <cmath>
#include <numbers>

#include <glm/vec3.hpp>

#include "Picture.hpp"
#include "raster/Dice.hpp"
#include "raster/Stroke.hpp"

namespace paint {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
// backdropPictures repeats this size as plain numbers, so change both together. y grows downwards:
// the sea runs from kHorizon to kHeight.
constexpr float kWidth = 1024;
constexpr float kHeight = 720;
constexpr float kHorizon = 470;

// Low hills along the horizon; whole waves across, so that the two ends meet.
Path hills(float base, float height, int waves, float phase) {
  Points outline{{0, kHorizon + 2}};
  for (int i = 0; i <= 128; ++i) {
    const float x = kWidth * static_cast<float>(i) / 128;
    const float t = 2 * pi * x / kWidth;
    // The weights add up to 1, so no hill rises more than height above base. The max below drops
    // the negative part, which leaves flat ground between hills.
    const float bump = std::sin(t * static_cast<float>(waves) + phase) * 0.6f + std::sin(t * static_cast<float>(waves * 2 + 1) + phase * 2) * 0.4f;
    outline.push_back({x, base - height * std::max(0.0f, bump)});
  }
  outline.push_back({kWidth, kHorizon + 2});
  return Path::polygon(outline);
}

// A cloud: a flat-bottomed heap of round puffs, lit from above.
void cloud(Painter& p, glm::vec2 at, float size, Dice& dice) {
  Path heap = Path::roundedRect(at + glm::vec2(-70, -16) * size, at + glm::vec2(70, 14) * size, 14 * size);
  const int puffs = 4 + dice.below(3);
  for (int i = 0; i < puffs; ++i) {
    // Spreads the puffs evenly from -52 to 52: four of them sit at about -52, -17, 17 and 52,
    // times size. The divisor needs at least two puffs.
    const float x = (-52 + 104 * static_cast<float>(i) / static_cast<float>(puffs - 1)) * size;
    const float r = dice.between(20, 36) * size * (i == 0 || i == puffs - 1 ? 0.75f : 1.0f);
    heap.add(Path::circle(at + glm::vec2(x, -r * 0.55f), r));
  }
  p.shadow(heap, {0, 6 * size}, 10 * size, Rgba::hex(0x2a5d96, 0.18f));
  p.fill(heap, Paint::vertical(at.y - 60 * size, Rgba::hex(0xffffff, 0.96f), at.y + 14 * size, Rgba::hex(0xd3e6f7, 0.92f)));
}

// A distant inflatable pylon standing on the water, with its blur of a reflection.
void pylon(Painter& p, glm::vec2 foot, float height, Rgba colour) {
  const float w = height * 0.17f;
  const Path column = Path::roundedRect(foot + glm::vec2(-w / 2, -height), foot + glm::vec2(w / 2, 0), w / 2);
  p.fill(column, Paint::linear(foot + glm::vec2(-w / 2, 0), foot + glm::vec2(w / 2, 0),
                               {{0, colour.shaded(1.2f)}, {0.6f, colour}, {1, colour.shaded(0.7f)}}));
  for (int band = 1; band < 4; ++band) {
    const float y = foot.y - height * static_cast<float>(band) / 4;
    p.fill(Path::rect({foot.x - w / 2, y - 1.2f}, {foot.x + w / 2, y + 1.2f}), Rgba::hex(0xffffff, 0.85f));
  }
  // The reflection's top is 0.02 of the height below the foot (0.18 - 0.16), so it never touches
  // the column.
  p.fill(Path::ellipse(foot + glm::vec2(0, height * 0.18f), {w * 0.6f, height * 0.16f}), colour.withAlpha(0.25f));
}

void drawBackdrop(Painter& p) {
  p.fill(Path::rect({0, 0}, {kWidth, kHorizon}),
         Paint::linear({0, 0}, {0, kHorizon}, {{0, Rgba::hex(0x1a55a5)}, {0.5f, Rgba::hex(0x4f9ee6)}, {0.88f, Rgba::hex(0x9fd6f8)}, {1, Rgba::hex(0xd6f1ff)}}));
  Dice dice(11);
  const glm::vec3 clouds[] = {{90, 150, 0.8f}, {330, 250, 1.1f}, {560, 110, 0.7f}, {760, 300, 0.9f}, {930, 190, 1.0f}, {470, 390, 0.6f}, {150, 370, 0.7f}};
  for (const glm::vec3& c : clouds) cloud(p, {c.x, c.y}, c.z, dice);
  p.fill(hills(kHorizon + 1, 34, 3, 0.7f), Rgba::hex(0x7fa9cc));
  p.fill(hills(kHorizon + 2, 18, 5, 2.1f), Rgba::hex(0x5e8fb8));

  // The sea comes after the hills because it hides their lower edge, which reaches 2 units below
  // the horizon. The pylons come later still, as their feet stand in the water.
  p.fill(Path::rect({0, kHorizon}, {kWidth, kHeight}),
         Paint::linear({0, kHorizon}, {0, kHeight}, {{0, Rgba::hex(0x56aee8)}, {0.3f, Rgba::hex(0x2b86d2)}, {1, Rgba::hex(0x0c4a98)}}));
  p.fill(Path::rect({0, kHorizon}, {kWidth, kHorizon + 3}), Rgba::hex(0xffffff, 0.55f));
  pylon(p, {210, kHorizon + 16}, 44, Rgba::hex(0xe8452c));
  pylon(p, {600, kHorizon + 10}, 32, Rgba::hex(0x2f7de0));
  pylon(p, {860, kHorizon + 22}, 56, Rgba::hex(0xe8452c));

  // Wave crests, longer and further apart towards the viewer.
  for (int row = 0; row < 16; ++row) {
    const float depth = static_cast<float>(row) / 15;
    // Rows spread out as depth grows: from 484 at row 0 the first step is about 6 units, and the
    // last, to 691, about 21.
    const float y = kHorizon + 14 + (kHeight - kHorizon - 20) * depth * depth * 0.9f + 220 * depth * (1 - depth) * 0.4f;
    const float size = 0.35f + 1.4f * depth;
    const int crests = 9 - row / 3;
    for (int i = 0; i < crests; ++i) {
      // Each crest strays at most 0.7 of its own share of the width, so crests keep their order
      // along the row. Row 0 has 9 of them, row 15 has 4.
      const float x = kWidth * (static_cast<float>(i) + dice.between(0.0f, 0.7f)) / static_cast<float>(crests);
      const float length = dice.between(30, 60) * size;
      const Points line = curves::smoothLine({{x - length / 2, y + 2 * size}, {x, y - 2 * size}, {x + length / 2, y + size}});
      p.fill(stroke::tapered(line, 3.5f * size, 0.8f), Rgba::hex(0xd9f1ff), 0.35f + 0.3f * depth);
    }
  }
}

}  // namespace

// The sky and sea behind the menus; it wraps across, so that the screens repeat it to
// any width.
Pictures backdropPictures() { return {{"sprites/backdrop.png", 1024, 720, drawBackdrop, true, false}}; }

}  // namespace paint
