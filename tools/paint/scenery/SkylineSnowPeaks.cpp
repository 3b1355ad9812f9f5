/*
 * Paints a far and a near mountain range, then wooded foothills in front. range turns a list of
 * peaks into heights, profile closes them into a path, and snowAndShade works inside that path, so
 * it needs the same peaks and floor that shaped it. Each range uses one seed for its outline and
 * another for its snow, which lets either be changed alone.
 */
#include <cmath>

#include "scenery/SkylineKit.hpp"
#include "scenery/Skylines.hpp"

namespace paint::skyline {
namespace {

struct Peak {
  float x;
  float top;
  float steepness;  // height lost per unit across
};

// Distance the shorter way round the strip: from x = 1000 to a peak at 90 it is 114, not 910.
float wrappedDistance(float x, float centre) { return std::fabs(std::fmod(x - centre + 1.5f * kWidth, kWidth) - kWidth / 2); }

std::vector<float> range(float floor, const std::vector<Peak>& peaks, int seed) {
  Dice dice(static_cast<std::uint32_t>(seed));
  std::vector<float> heights;
  float wobble = 0;
  for (int i = 0; i < 512; ++i) {
    const float x = static_cast<float>(i) * kWidth / 512;
    float y = floor;
    // Each peak is a straight-sided cone, and the smallest y, the highest ground, wins. The floor
    // caps the result, so slopes stop there.
    for (const Peak& peak : peaks) y = std::min(y, peak.top + wrappedDistance(x, peak.x) * peak.steepness);
    // Carrying over 0.7 of the last offset makes neighbouring samples drift together, giving a
    // craggy line instead of plain noise. With steps of at most 1.5 the offset stays within 1.5 /
    // 0.3 = 5.
    wobble = wobble * 0.7f + dice.between(-1.5f, 1.5f);
    heights.push_back(y + wobble);
  }
  return heights;
}

// Snow above a ragged line, and the shaded side of every peak.
void snowAndShade(Painter& p, const Path& mountains, const std::vector<Peak>& peaks, float floor, Rgba rock, int seed) {
  Dice dice(static_cast<std::uint32_t>(seed));
  p.pushClip(mountains);
  for (const Peak& peak : peaks) {
    // How far from the peak its slope meets the floor. A peak at 120 with steepness 1.1 over a
    // floor of 222 reaches about 93 to either side. steepness must not be zero.
    const float reach = (floor - peak.top) / peak.steepness;
    p.fill(Path::polygon({{peak.x, peak.top - 4}, {peak.x + reach, floor}, {peak.x + reach * 0.25f, floor}}), rock.shaded(0.75f), 0.5f);
    const float depth = (floor - peak.top) * 0.42f;
    // The snow starts as a wide slab above the summit, and the clip cuts it to the mountain's
    // sides.
    Points snow{{peak.x - reach, peak.top - 10}, {peak.x + reach, peak.top - 10}};
    constexpr int kTeeth = 10;
    // Counts down because the outline has just reached its right-hand top corner; going from right
    // to left along the lower edge keeps the polygon from crossing itself.
    for (int i = kTeeth; i >= 0; --i) {
      const float t = static_cast<float>(i) / kTeeth;
      // The teeth span the width the mountain has at the snow line. For the peak above, depth is
      // about 43, so they run about 39 to either side.
      const float x = peak.x - depth / peak.steepness + 2 * depth / peak.steepness * t;
      // Even points hang below the snow line and odd ones cut above it, so the edge zigzags
      // however the dice fall.
      const float y = peak.top + depth + (i % 2 == 0 ? dice.between(2, 8) : -dice.between(4, 10));
      snow.push_back({x, y});
    }
    p.fill(Path::polygon(snow), Paint::vertical(peak.top, Rgba::hex(0xffffff), peak.top + depth, Rgba::hex(0xe6eef8)));
    // The same shaded side again in a thin blue, after the snow, so that the white is shaded too.
    p.fill(Path::polygon({{peak.x, peak.top - 4}, {peak.x + reach, floor}, {peak.x + reach * 0.25f, floor}}), Rgba::hex(0x6a7fa0), 0.22f);
  }
  p.popClip();
}

}  // namespace

void drawSnowPeaks(Painter& p) {
  const std::vector<Peak> far{{90, 96, 0.9f}, {300, 70, 1.0f}, {520, 104, 0.8f}, {700, 60, 0.95f}, {900, 88, 1.1f}};
  const Rgba farRock = Rgba::hex(0xa9bdd8);
  const Path farRange = profile(range(200, far, 11));
  p.fill(farRange, Paint::vertical(60, farRock.shaded(1.05f), 200, farRock.shaded(0.95f)));
  snowAndShade(p, farRange, far, 200, farRock, 12);

  const std::vector<Peak> near{{190, 120, 1.1f}, {420, 136, 0.9f}, {610, 112, 1.2f}, {820, 130, 1.0f}, {1000, 126, 1.1f}};
  const Rgba nearRock = Rgba::hex(0x6f87a8);
  const Path nearRange = profile(range(222, near, 13));
  p.fill(nearRange, Paint::vertical(110, nearRock.shaded(1.08f), 222, nearRock.shaded(0.85f)));
  snowAndShade(p, nearRange, near, 222, nearRock, 14);

  const std::vector<Wave> foothills{{6, 5, 0.3f}, {4, 11, 1.7f}};
  p.fill(ridge(224, foothills), Paint::vertical(210, Rgba::hex(0x4a7c63), kHeight, Rgba::hex(0x2f5a48)));
  Dice dice(15);
  for (int i = 0; i < 90; ++i) {
    const float x = dice.between(0, kWidth);
    // Uses the waves and base of the ridge just filled, so the pines follow its ground, at varying
    // distances below the skyline.
    const float y = heightAt(224, foothills, x) + dice.between(4, 30);
    pineTree(p, {x, y}, dice.between(18, 34), Rgba::hex(0x2c5e47));
  }
}

}  // namespace paint::skyline
