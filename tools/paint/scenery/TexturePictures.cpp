/*
 * Draws the textures that are not scenery: water, sky, pylons, ring, checker and shadow.
 * texturePictures ties each painter to a file name and a size, and the painters use fixed
 * coordinates, so a size and its painter have to be changed together. Soft shapes come from
 * gradients whose transparency falls to zero before the picture ends, and the water is built up in
 * layers with seeded dice.
 */
#include <cmath>
#include <numbers>

#include "raster/Dice.hpp"
#include "Picture.hpp"
#include "raster/Stroke.hpp"

namespace paint {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Wavy bands of blue with scattered crests; everything repeats every 256 pixels both ways.
void drawWater(Painter& p) {
  p.fill(Path::rect({0, 0}, {256, 256}), Rgba::hex(0x2b8dd2));
  for (int row = 0; row < 6; ++row) {
    const float y = 256.0f * static_cast<float>(row) / 6;
    Points top;
    Points bottom;
    // Goes up to and including 64, so that the last point lands on x = 256 and the band reaches
    // the right edge.
    for (int i = 0; i <= 64; ++i) {
      const float x = 4.0f * static_cast<float>(i);
      // Two and three whole waves fit into 256 pixels, so left and right edges have equal heights.
      // Adding row shifts the phase, which keeps the bands from running parallel.
      const float wave = 4 * std::sin(2 * pi * x / 256 * 2 + static_cast<float>(row)) + 2 * std::sin(2 * pi * x / 256 * 3);
      top.push_back({x, y + wave});
      // The lower edge follows the upper at 0.7 of its swing, so the band's thickness varies
      // around 22.
      bottom.push_back({x, y + 22 + wave * 0.7f});
    }
    Points outline = top;
    // The lower edge is added backwards, so the outline runs round the band instead of crossing
    // it.
    outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
    p.fill(Path::polygon(outline), Rgba::hex(0x2380c5));
  }
  Dice dice(7);
  // Crests on a jittered grid: scattered, but never in heaps.
  for (int i = 0; i < 24; ++i) {
    const int row = i / 4;
    // Four crests to a row, 64 apart, with odd rows moved by 32 as in brickwork. Crest 5 is in row
    // 1, column 1, so it starts from x = 96 before the jitter.
    const float x = 64.0f * static_cast<float>(i % 4) + (row % 2 == 0 ? 0.0f : 32.0f) + dice.between(-12, 12);
    const float y = 256.0f * static_cast<float>(row) / 6 + 12 + dice.between(-6, 10);
    const float s = dice.between(0.7f, 1.2f);
    const auto at = [&](float dx, float dy) { return glm::vec2(x + dx * s, y + dy * s); };
    // Three strokes make a crest: a dark one beneath, a pale one 3 higher, then a short white
    // glint along its top. The order matters because they overlap.
    p.fill(stroke::tapered(curves::smoothLine({at(-22, 6), at(-8, -1), at(6, -2), at(20, 5)}), 2.5f * s, 1), Rgba::hex(0x1a6cae), 0.8f);
    p.fill(stroke::tapered(curves::smoothLine({at(-20, 3), at(-7, -4), at(6, -5), at(19, 2)}), 4.5f * s, 1.2f), Rgba::hex(0x9fdcff));
    p.fill(stroke::tapered(curves::smoothLine({at(-9, -5), at(0, -7), at(7, -6)}), 2.2f * s, 0.8f), colours::white, 0.9f);
  }
  for (int i = 0; i < 14; ++i) p.fill(Path::circle({dice.between(0, 256), dice.between(0, 256)}, dice.between(1, 2)), Rgba::hex(0xd8f2ff), 0.8f);
}

void drawSky(Painter& p) {
  // The colour changes from top to bottom alone, so 16 pixels of width are enough.
  p.fill(Path::rect({0, 0}, {16, 256}), Paint::linear({0, 0}, {0, 256}, {{0, Rgba::hex(0x2e74d4)}, {0.55f, Rgba::hex(0x78b8f0)}, {1, Rgba::hex(0xe2f4ff)}}));
}

// Stripes of an inflatable pylon; the texture wraps round the cylinder and repeats upwards.
void drawPylon(Painter& p, Rgba colour) {
  // The stripes start half a stripe down, so that the texture's edge falls inside one.
  for (int i = 0; i < 4; ++i) {
    const float y0 = 64.0f * static_cast<float>(i) - 32;
    const Rgba stripe = i % 2 == 0 ? colour : Rgba::hex(0xf7f7f4);
    // Darkening the first and last fifth of a stripe makes it bulge like an inflated tube, and the
    // thin line below draws the crease between two of them.
    p.fill(Path::rect({0, y0}, {64, y0 + 64}), Paint::linear({0, y0}, {0, y0 + 64}, {{0, stripe.shaded(0.82f)}, {0.2f, stripe}, {0.8f, stripe}, {1, stripe.shaded(0.82f)}}));
    p.fill(Path::rect({0, y0 - 1}, {64, y0 + 1}), stripe.shaded(0.6f), 0.6f);
  }
  // Goes over the stripes to round the cylinder. Both ends have the same shade, so no seam shows
  // where the texture meets itself.
  p.fill(Path::rect({0, 0}, {64, 256}), Paint::linear({0, 0}, {64, 0}, {{0, Rgba::hex(0x000000, 0.3f)}, {0.3f, Rgba::hex(0xffffff, 0.18f)}, {0.45f, Rgba::hex(0xffffff, 0.0f)}, {1, Rgba::hex(0x000000, 0.3f)}}));
}

void drawRing(Painter& p) {
  const Rgba glow = Rgba::hex(0xffb21f);
  // Stops are fractions of the 128 radius: the white core lies at about 99 to 103 pixels, and the
  // glow is gone inside 70 and again at 128, the picture's edge.
  p.fill(Path::rect({0, 0}, {256, 256}),
         Paint::radial({128, 128}, {128, 128},
                       {{0.55f, glow.withAlpha(0)}, {0.68f, glow.withAlpha(0.3f)}, {0.75f, Rgba::hex(0xffe066, 0.9f)},
                        {0.775f, Rgba::hex(0xffffff)}, {0.805f, Rgba::hex(0xffffff)}, {0.83f, Rgba::hex(0xffe066, 0.9f)}, {0.9f, glow.withAlpha(0.3f)}, {1, glow.withAlpha(0)}}));
}

void drawChecker(Painter& p) {
  // An even number of squares each way keeps the pattern alternating across the join when it
  // repeats.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const glm::vec2 min{16.0f * static_cast<float>(x), 16.0f * static_cast<float>(y)};
      p.fill(Path::rect(min, min + glm::vec2(16, 16)), (x + y) % 2 == 0 ? Rgba::hex(0xf6f6f2) : Rgba::hex(0x1d1d22));
    }
  }
}

// The aeroplane's shadow on the water: dark in the middle, fading out to nothing,
// so that however large it is drawn it has no edge.
void drawShadow(Painter& p) {
  // The stops share one colour and differ in opacity alone, so the fading rim picks up no other
  // tint.
  p.fill(Path::rect({0, 0}, {128, 128}),
         Paint::radial({64, 64}, {64, 64},
                       {{0, Rgba::hex(0x08203a)}, {0.15f, Rgba::hex(0x08203a)}, {0.4f, Rgba::hex(0x08203a, 0.75f)}, {0.75f, Rgba::hex(0x08203a, 0.25f)}, {1, Rgba::hex(0x08203a, 0)}}));
}

}  // namespace

Pictures texturePictures() {
  // The pylon entries wrap drawPylon in a lambda because a painter takes nothing but the Painter,
  // so the colour has to be fixed here.
  return {
      {"textures/water.png", 256, 256, drawWater, true, true},
      {"textures/sky.png", 16, 256, drawSky},
      {"textures/pylon_red.png", 64, 256, [](Painter& p) { drawPylon(p, Rgba::hex(0xe23b2e)); }, true, true},
      {"textures/pylon_blue.png", 64, 256, [](Painter& p) { drawPylon(p, Rgba::hex(0x2f6fe0)); }, true, true},
      {"textures/ring.png", 256, 256, drawRing},
      {"textures/checker.png", 128, 128, drawChecker, true, true},
      {"textures/shadow.png", 128, 128, drawShadow},
  };
}

}  // namespace paint
