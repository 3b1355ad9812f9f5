/*
 * Paints the parts of on-screen controls: a switch in two states, a tick, a slider's track and
 * knob, a steering hint and a progress bar. Each draw function works in the pixel grid of its own
 * picture, so its coordinates and the size listed in controlPictures belong together. Where a
 * control has two pictures, one function paints both from shared measures or matching insets, so
 * that they line up when laid over each other.
 */
#include "Picture.hpp"
#include "raster/Stroke.hpp"

namespace paint {
namespace {

// The track is 44 high with a radius of 22, so its round ends are centred at x = 28 and x = 100,
// just where the knob goes. A knob radius of 19 leaves 3 units of track around it.
void drawToggle(Painter& p, bool on) {
  const Path track = Path::roundedRect({6, 10}, {122, 54}, 22);
  p.fill(track, on ? Paint::vertical(10, Rgba::hex(0x2fa84f), 54, Rgba::hex(0x52d273))
                   : Paint::vertical(10, Rgba::hex(0x5d6878), 54, Rgba::hex(0x8994a3)));
  Path rim = track;
  // Cutting out the same shape, 2 units smaller on each side, leaves a thin ring; the inner radius
  // shrinks by 2 as well to keep its width even round the corners.
  rim.subtract(Path::roundedRect({8, 12}, {120, 52}, 20));
  p.fill(rim, Rgba::hex(0x000000, 0.25f));
  const glm::vec2 knob{on ? 100.0f : 28.0f, 32};
  const Path disc = Path::circle(knob, 19);
  p.shadow(disc, {0, 2}, 5, Rgba::hex(0x000000, 0.4f));
  p.fill(disc, Paint::vertical(13, Rgba::hex(0xffffff), 51, Rgba::hex(0xdce3ea)));
  if (on) {
    p.fill(stroke::round({{92, 32}, {98, 38}, {109, 26}}, 4.5f), Rgba::hex(0x2fa84f));
  } else {
    p.fill(stroke::round({{22, 26}, {34, 38}}, 4), Rgba::hex(0x8994a3));
    p.fill(stroke::round({{34, 26}, {22, 38}}, 4), Rgba::hex(0x8994a3));
  }
}

void drawCheckmark(Painter& p) {
  const Points tick{{13, 33}, {26, 46}, {51, 17}};
  p.shadow(stroke::round(tick, 16), {0, 2}, 4, Rgba::hex(0x000000, 0.35f));
  // The white stroke is 16 wide and the green one on top 9, which leaves a white edge of 3.5 on
  // each side.
  p.fill(stroke::round(tick, 16), colours::white);
  p.fill(stroke::round(tick, 9), Paint::vertical(17, Rgba::hex(0x5ee37f), 46, Rgba::hex(0x23a046)));
}

void chevron(Painter& p, glm::vec2 tip, float size, float direction, float width, const Paint& paint) {
  // Both arms run back from the tip, against direction. With direction 1, size 26 and the tip at
  // (206, 64), they start at (180, 38) and (180, 90), so the chevron points right.
  const Points line{tip + glm::vec2(-direction * size, -size), tip, tip + glm::vec2(-direction * size, size)};
  p.fill(stroke::round(line, width), paint);
}

void drawAxisTrack(Painter& p) {
  const Path track = Path::roundedRect({10, 4}, {54, 252}, 22);
  p.fill(track, Rgba::hex(0x0b1424, 0.45f));
  Path rim = track;
  rim.subtract(Path::roundedRect({13, 7}, {51, 249}, 19));
  p.fill(rim, Rgba::hex(0xc9d4e2));
  const Rgba mark = colours::white;
  for (const float y : {30.0f, 226.0f}) {
    // dir turns the arrow outwards: at y = 30 its tip lies at 25, above its ends at 35; at y = 226
    // the tip is at 231, below its ends at 221.
    const float dir = y < 128 ? -1.0f : 1.0f;
    p.fill(stroke::round({{22, y - dir * 5}, {32, y + dir * 5}, {42, y - dir * 5}}, 5), mark);
  }
  for (int i = -2; i <= 2; ++i) {
    const float y = 128 + 18.0f * static_cast<float>(i);
    const float half = i == 0 ? 10.0f : 5.0f;
    p.fill(stroke::round({{32 - half, y}, {32 + half, y}}, i == 0 ? 3.0f : 2.0f), Rgba::hex(0xffffff, i == 0 ? 0.7f : 0.4f));
  }
}

void drawAxisKnob(Painter& p) {
  // The disc sits 2 units above the picture's middle, leaving 10 units below it for the shadow and
  // 6 above.
  const Path disc = Path::circle({48, 46}, 40);
  p.shadow(disc, {0, 3}, 8, Rgba::hex(0x000000, 0.45f));
  p.fill(disc, Paint::vertical(6, Rgba::hex(0x5aa9ff), 86, Rgba::hex(0x1f5fbf)));
  const Path cap = Path::circle({48, 46}, 32);
  p.fill(cap, Paint::vertical(14, Rgba::hex(0xffffff), 78, Rgba::hex(0xcfd9e4)));
  for (int i = -1; i <= 1; ++i) {
    const float y = 46 + 9.0f * static_cast<float>(i);
    p.fill(stroke::round({{36, y}, {60, y}}, 4), Rgba::hex(0x8fa3b8));
  }
}

void drawSteerHint(Painter& p) {
  const Paint glyph = Paint::vertical(30, Rgba::hex(0xffffff), 98, Rgba::hex(0xe2ecf6));
  for (const float dir : {-1.0f, 1.0f}) {
    for (int i = 0; i < 2; ++i) {
      // Tips lie at 206 and 236 on the right and at 50 and 20 on the left, mirrored about x = 128.
      const glm::vec2 tip{128 + dir * (78 + 30.0f * static_cast<float>(i)), 64};
      chevron(p, tip + glm::vec2(0, 3), 26, dir, 20, Rgba::hex(0x000000, 0.25f));
      chevron(p, tip, 26, dir, 14, glyph);
    }
  }
  for (int i = -2; i <= 2; ++i) {
    const glm::vec2 dot{128 + 16.0f * static_cast<float>(i), 64};
    p.fill(Path::circle(dot, i == 0 ? 6.0f : 4.0f), Rgba::hex(0xffffff, 0.8f));
  }
}

void drawProgress(Painter& p, bool fill) {
  if (!fill) {
    const Path back = Path::roundedRect({2, 2}, {254, 30}, 14);
    p.fill(back, Rgba::hex(0x0b1424, 0.85f));
    p.fill(Path::roundedRect({4, 4}, {252, 14}, 6), Rgba::hex(0x000000, 0.25f));
    Path rim = back;
    rim.subtract(Path::roundedRect({4, 4}, {252, 28}, 12));
    p.fill(rim, Rgba::hex(0x8a9bb8));
    return;
  }
  // The bar starts at 5 and the background's rim ends at 4, so a full bar leaves a 1 unit gap
  // inside the rim.
  const Path bar = Path::roundedRect({5, 5}, {251, 27}, 11);
  p.fill(bar, Paint::vertical(5, Rgba::hex(0xffd34d), 27, Rgba::hex(0xff8a1f)));
  p.pushClip(bar);
  p.fill(Path::roundedRect({9, 7}, {247, 15}, 4), Rgba::hex(0xffffff, 0.45f));
  p.popClip();
}

}  // namespace

Pictures controlPictures() {
  return {
      {"sprites/toggle_on.png", 128, 64, [](Painter& p) { drawToggle(p, true); }},
      {"sprites/toggle_off.png", 128, 64, [](Painter& p) { drawToggle(p, false); }},
      {"sprites/checkmark.png", 64, 64, drawCheckmark},
      {"sprites/axis_track.png", 64, 256, drawAxisTrack},
      {"sprites/axis_knob.png", 96, 96, drawAxisKnob},
      {"sprites/steer_hint.png", 256, 128, drawSteerHint},
      {"sprites/progress_back.png", 256, 32, [](Painter& p) { drawProgress(p, false); }},
      {"sprites/progress_fill.png", 256, 32, [](Painter& p) { drawProgress(p, true); }},
  };
}

}  // namespace paint
