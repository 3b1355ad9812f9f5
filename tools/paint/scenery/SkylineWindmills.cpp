/*
 * Paints rolling farmland in three ridges from back to front, each followed by what stands on it:
 * a small distant windmill; trees, two windmills and a barn; then flowers. The wave lists are
 * shared by ridge, heightAt and the helper on, which keeps objects on the ground that was filled,
 * provided the same base is passed with them. windmill and sail draw in local coordinates under a
 * transform, one nested in the other.
 */
#include <cmath>
#include <numbers>

#include "scenery/SkylineKit.hpp"
#include "scenery/Skylines.hpp"
#include "raster/Stroke.hpp"

namespace paint::skyline {
namespace {

const std::vector<Wave> kFar{{14, 2, 0.5f}, {8, 3, 2.1f}, {4, 7, 0.2f}};
const std::vector<Wave> kMiddle{{16, 3, 1.3f}, {8, 5, 0.4f}};
const std::vector<Wave> kNear{{10, 4, 2.2f}, {5, 7, 1.0f}};

void sail(Painter& p, glm::vec2 hub, float angle) {
  // hub is given in the windmill's coordinates, so this has to run while the windmill's own
  // transform is in force. The sail is then drawn from the origin along positive y.
  TransformScope scope(p, Affine::translate(hub) * Affine::rotate(angle));
  const Rgba wood = Rgba::hex(0x6a4a34);
  p.fill(Path::rect({-1.6f, 0}, {1.6f, 58}), wood);
  // The cloth lies to one side of the spar and starts 14 out from the hub. Since the four sails
  // are turned copies, it trails on the same side of each.
  const Path cloth = Path::rect({2, 14}, {13, 58});
  p.fill(cloth, Rgba::hex(0xf6efe0));
  for (float y = 20; y < 58; y += 7) p.fill(Path::rect({2, y}, {13, y + 1.2f}), wood.withAlpha(0.7f));
  p.fill(Path::rect({7, 14}, {8.2f, 58}), wood.withAlpha(0.7f));
}

void windmill(Painter& p, glm::vec2 at, float angle, float size = 1) {
  TransformScope scope(p, Affine::translate(at) * Affine::scale(size));
  // The local origin is the foot; the tower extends 4 below it to settle into the grass.
  const glm::vec2 foot{0, 0};
  const Rgba body = Rgba::hex(0xf3e9d2);
  const Path tower = Path::polygon({foot + glm::vec2(-18, 4), foot + glm::vec2(-10, -66), foot + glm::vec2(10, -66), foot + glm::vec2(18, 4)});
  p.fill(tower, Paint::linear(foot + glm::vec2(-18, 0), foot + glm::vec2(18, 0), {{0, body.shaded(1.05f)}, {0.6f, body}, {1, body.shaded(0.78f)}}));
  p.fill(Path::roundedRect(foot + glm::vec2(-5, -16), foot + glm::vec2(5, 4), 5), Rgba::hex(0x6a4a34));
  p.fill(Path::roundedRect(foot + glm::vec2(-3.5f, -46), foot + glm::vec2(3.5f, -36), 3), Rgba::hex(0x4a5d7a));
  p.fill(Path::polygon({foot + glm::vec2(-14, -64), foot + glm::vec2(0, -84), foot + glm::vec2(14, -64)}), Rgba::hex(0x8a4b34));
  // The hub is 68 up and a sail is 58 long, so the lowest tip clears the foot by 10 at any angle.
  const glm::vec2 hub = foot + glm::vec2(0, -68);
  // Quarter turns from the starting angle. Adding another quarter turn to angle would give the
  // same picture, so useful values lie between 0 and about 1.57.
  for (int i = 0; i < 4; ++i) sail(p, hub, angle + std::numbers::pi_v<float> / 2 * static_cast<float>(i));
  p.fill(Path::circle(hub, 4.5f), Rgba::hex(0x4a3424));
}

void barn(Painter& p, glm::vec2 foot) {
  const Rgba red = Rgba::hex(0xc2412f);
  p.fill(Path::polygon({foot + glm::vec2(-24, 4), foot + glm::vec2(-24, -26), foot + glm::vec2(0, -44), foot + glm::vec2(24, -26), foot + glm::vec2(24, 4)}), red);
  // The roof is a strip: its outline follows the top edge over the ridge and returns 4 to 5 lower.
  // It overhangs the walls by 4 on either side.
  p.fill(Path::polygon({foot + glm::vec2(-28, -24), foot + glm::vec2(0, -47), foot + glm::vec2(28, -24), foot + glm::vec2(28, -20), foot + glm::vec2(0, -42), foot + glm::vec2(-28, -20)}), Rgba::hex(0x5a3a2e));
  p.fill(Path::rect(foot + glm::vec2(-9, -20), foot + glm::vec2(9, 4)), Rgba::hex(0xf5efe2));
  p.fill(stroke::round({foot + glm::vec2(-8, -19), foot + glm::vec2(8, 3)}, 2), red);
  p.fill(stroke::round({foot + glm::vec2(8, -19), foot + glm::vec2(-8, 3)}, 2), red);
}

// A positive sink moves the point down, in front of the skyline, so a flat foot is less likely to
// show a gap where the ground falls away.
glm::vec2 on(const std::vector<Wave>& waves, float base, float x, float sink) { return {x, heightAt(base, waves, x) + sink}; }

}  // namespace

void drawWindmillHills(Painter& p) {
  p.fill(ridge(140, kFar), Paint::vertical(110, Rgba::hex(0xbfe0aa), 200, Rgba::hex(0x9fcb8c)));
  // Drawn at 0.6 of full size for distance, and before the middle ridge so that those hills can
  // overlap it.
  windmill(p, on(kFar, 140, 640, 6), 0.9f, 0.6f);
  p.fill(ridge(176, kMiddle), Paint::vertical(150, Rgba::hex(0x8fcb6e), 240, Rgba::hex(0x6aac54)));
  Dice dice(2);
  // The trees come before the mills and the barn, which therefore stand in front wherever they
  // overlap.
  for (int i = 0; i < 18; ++i) {
    const float x = dice.between(0, kWidth);
    roundTree(p, on(kMiddle, 176, x, 6), dice.between(18, 28), Rgba::hex(0x4f9a3e), Rgba::hex(0x6a4a30));
  }
  windmill(p, on(kMiddle, 176, 180, 8), 0.3f);
  barn(p, on(kMiddle, 176, 360, 8));
  windmill(p, on(kMiddle, 176, 850, 8), 0.55f);
  p.fill(ridge(214, kNear), Paint::vertical(196, Rgba::hex(0x66b450), kHeight, Rgba::hex(0x4a963c)));
  for (int i = 0; i < 70; ++i) {
    const float x = dice.between(0, kWidth);
    // The flowers start at least 8 below the skyline, so none stand out against the hills behind.
    const float y = heightAt(214, kNear, x) + dice.between(8, 40);
    p.fill(Path::circle({x, y}, dice.between(1.4f, 2.4f)), i % 3 == 0 ? Rgba::hex(0xfff6c8) : Rgba::hex(0xffd84a));
  }
}

}  // namespace paint::skyline
