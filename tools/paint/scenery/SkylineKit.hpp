#pragma once

#include <vector>

#include "raster/Dice.hpp"
#include "raster/Painter.hpp"

// Pieces shared by the scenery strips. A strip is 1024 x 256, wraps across, and leaves
// its sky clear; its lowest rows are always covered, so that it meets the water cleanly.
namespace paint::skyline {

constexpr float kWidth = 1024;
constexpr float kHeight = 256;

// One sine across the strip, with a whole number of waves so that the ends meet.
struct Wave {
  float amplitude;
  int count;
  float phase;
};

float heightAt(float base, const std::vector<Wave>& waves, float x);
// The ground under a height profile, from the left edge exactly to the right edge.
Path ridge(float base, const std::vector<Wave>& waves);
// The same for any profile given as heights at evenly spaced points (the last meets the first).
Path profile(const std::vector<float>& heights);
// A band across the whole strip.
Path band(float top, float bottom = kHeight);

void roundTree(Painter& p, glm::vec2 foot, float size, Rgba leaves, Rgba trunk);
void pineTree(Painter& p, glm::vec2 foot, float size, Rgba needles);

}  // namespace paint::skyline
