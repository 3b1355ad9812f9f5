/*
 * Builds the ground outlines and trees that the scenery strips share. Heights are y coordinates
 * measured downwards, so a smaller value stands higher. ridge samples heightAt at 256 points and
 * passes them to profile, which closes the outline along the bottom of the strip. Both trees are
 * placed by their foot and scale with size.
 */
#include "scenery/SkylineKit.hpp"

#include <cmath>
#include <numbers>

namespace paint::skyline {

float heightAt(float base, const std::vector<Wave>& waves, float x) {
  float y = base;
  // A whole count turns the sine through full circles between x = 0 and x = kWidth, so both edges
  // get the same height; a fractional count would leave a step at the seam.
  for (const Wave& w : waves) y += w.amplitude * std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(w.count) * x / kWidth + w.phase);
  return y;
}

Path ridge(float base, const std::vector<Wave>& waves) {
  std::vector<float> heights;
  for (int i = 0; i < 256; ++i) heights.push_back(heightAt(base, waves, static_cast<float>(i) * kWidth / 256));
  return profile(heights);
}

Path profile(const std::vector<float>& heights) {
  Points outline{{0, kHeight}};
  // Dividing by the number of samples leaves the last one a step short of the right edge: 256
  // heights give a step of 4 and a last x of 1020. The list must not be empty, because front() is
  // read below.
  const float step = kWidth / static_cast<float>(heights.size());
  for (std::size_t i = 0; i < heights.size(); ++i) outline.push_back({static_cast<float>(i) * step, heights[i]});
  outline.push_back({kWidth, heights.front()});
  outline.push_back({kWidth, kHeight});
  return Path::polygon(outline);
}

Path band(float top, float bottom) { return Path::rect({0, top}, {kWidth, bottom}); }

void roundTree(Painter& p, glm::vec2 foot, float size, Rgba leaves, Rgba trunk) {
  p.fill(Path::rect(foot + glm::vec2(-size * 0.08f, -size * 0.5f), foot + glm::vec2(size * 0.08f, 0)), trunk);
  Path crown = Path::circle(foot + glm::vec2(0, -size * 0.78f), size * 0.42f);
  crown.add(Path::circle(foot + glm::vec2(-size * 0.28f, -size * 0.55f), size * 0.3f));
  crown.add(Path::circle(foot + glm::vec2(size * 0.28f, -size * 0.55f), size * 0.32f));
  p.fill(crown, Paint::vertical(foot.y - size * 1.2f, leaves.shaded(1.18f), foot.y - size * 0.25f, leaves.shaded(0.78f)));
}

void pineTree(Painter& p, glm::vec2 foot, float size, Rgba needles) {
  p.fill(Path::rect(foot + glm::vec2(-size * 0.05f, -size * 0.2f), foot + glm::vec2(size * 0.05f, 0)), needles.shaded(0.6f));
  for (int tier = 0; tier < 3; ++tier) {
    const float t = static_cast<float>(tier);
    // Tier bases lie 0.15, 0.42 and 0.69 of size above the foot. Each tier is 0.45 tall, so it
    // overlaps the next by 0.18 and no gap shows.
    const float base = foot.y - size * (0.15f + 0.27f * t);
    const float half = size * (0.34f - 0.08f * t);
    p.fill(Path::polygon({{foot.x - half, base}, {foot.x + half, base}, {foot.x, base - size * 0.45f}}),
           Paint::vertical(base - size * 0.45f, needles.shaded(1.15f), base, needles.shaded(0.85f)));
  }
}

}  // namespace paint::skyline
