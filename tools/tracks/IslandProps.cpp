/*
 * Models the island scenery: sandy islands, a palm and a volcano, with a boulder borrowed from the
 * harbour's rock. The island and volcano are roughened first, then painted, then given a second
 * colour near the top, and are added with their own colours kept. The palm is built upwards, its
 * crown placed where the trunk happens to end.
 */
#include "Props.hpp"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/render/Primitives.hpp"

namespace tracks {

namespace {

namespace shape = plat::gfx::primitives;

constexpr Rgb kSand{0.93f, 0.85f, 0.6f};
constexpr Rgb kGrass{0.42f, 0.66f, 0.3f};
constexpr Rgb kTrunk{0.5f, 0.35f, 0.22f};
constexpr Rgb kFrond{0.2f, 0.58f, 0.26f};
constexpr Rgb kCoconut{0.36f, 0.24f, 0.14f};
constexpr Rgb kAsh{0.2f, 0.17f, 0.18f};
constexpr Rgb kEmber{0.55f, 0.2f, 0.12f};

// A low sandy island with grass on its crown.
Mesh island(unsigned seed) {
  Mesh m;
  Mesh dome = roughened(shape::sphere(0.5f, 14, 7), 0.08f, seed);
  dome.paint({kSand[0], kSand[1], kSand[2], 1.0f});
  // The height 0.4 is measured on the sphere before it is raised by 0.5, so grass starts at 0.9 in
  // the finished prop.
  addPart(m, faceted(cappedAbove(std::move(dome), 0.4f, kGrass)), {{0.0f, 0.5f, 0.0f}});
  return m;
}

// A coconut palm leaning over the water: a curving trunk, a crown of drooping fronds;
// 1 tall.
Mesh palm() {
  Mesh m;
  constexpr int kPieces = 6;
  glm::vec3 at(0.0f);
  for (int i = 0; i < kPieces; ++i) {
    // The lean grows from 4 to 19 degrees, which bends the trunk towards +x and ends it near
    // (0.17, 0.83).
    const float lean = 4.0f + 3.0f * static_cast<float>(i);
    const float length = 0.85f / kPieces;
    const float a = glm::radians(lean);
    const glm::vec3 step(std::sin(a) * length, std::cos(a) * length, 0.0f);
    // Each piece's top radius equals the next one's foot, and the extra 5 % of length overlaps the
    // joints, where the bend would open gaps.
    addPart(m, faceted(shape::frustum(0.05f - 0.004f * static_cast<float>(i), 0.046f - 0.004f * static_cast<float>(i), length * 1.05f, 7)),
            kTrunk, {at + step * 0.5f, {0.0f, 0.0f, -lean}});
    at += step;
  }
  // The box is long in z: the turn of 24 degrees about x dips its outer end, then the heading
  // swings it round to point along out.
  for (int i = 0; i < 7; ++i) {
    const float heading = 360.0f / 7.0f * static_cast<float>(i);
    const float h = glm::radians(heading);
    const glm::vec3 out(std::sin(h), 0.0f, std::cos(h));
    addPart(m, faceted(shape::box({1.0f, 1.0f, 1.0f})), kFrond,
            {at + out * 0.16f + glm::vec3(0.0f, -0.05f, 0.0f), {24.0f, heading, 0.0f}, {0.1f, 0.015f, 0.36f}});
  }
  for (int i = 0; i < 3; ++i) {
    const float h = glm::radians(120.0f * static_cast<float>(i));
    addPart(m, faceted(shape::sphere(0.03f, 6, 3)), kCoconut, {at + glm::vec3(std::sin(h) * 0.04f, -0.04f, std::cos(h) * 0.04f)});
  }
  return m;
}

// A volcano with its crater open at the top and the rim glowing; 1 tall.
Mesh volcano() {
  Mesh m;
  Mesh cone = shape::frustum(0.5f, 0.09f, 1.0f, 12);
  // Raised before roughening, which moves a height in proportion to itself: the foot stays at y =
  // 0 and the rim lands between 0.96 and 1.04, above the 0.9 where the ember colour starts.
  for (auto& v : cone.vertices) v.position.y += 0.5f;
  cone = roughened(std::move(cone), 0.08f, 21);
  cone.paint({kAsh[0], kAsh[1], kAsh[2], 1.0f});
  addPart(m, faceted(cappedAbove(std::move(cone), 0.9f, kEmber)), {});
  return m;
}

}  // namespace

std::vector<PropMesh> islandProps() {
  return {{"island", island(6)}, {"palm", palm()}, {"volcano", volcano()}, {"boulder", rock(17)}};
}

}  // namespace tracks
