#include "Props.hpp"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/render/Primitives.hpp"

namespace tracks {

namespace {

namespace shape = plat::gfx::primitives;

constexpr Rgb kCream{0.95f, 0.92f, 0.85f};
constexpr Rgb kTimber{0.5f, 0.33f, 0.2f};
constexpr Rgb kSail{0.98f, 0.97f, 0.94f};
constexpr Rgb kGrass{0.36f, 0.62f, 0.3f};
constexpr Rgb kMeadow{0.5f, 0.72f, 0.36f};
constexpr Rgb kBark{0.42f, 0.28f, 0.18f};
constexpr Rgb kPine{0.14f, 0.36f, 0.24f};
constexpr Rgb kCactus{0.3f, 0.55f, 0.3f};
constexpr Rgb kStone{0.5f, 0.52f, 0.58f};
constexpr Rgb kSnow{0.97f, 0.98f, 1.0f};

// A tower mill with its cap and four sails towards the course; 1 tall to the cap.
Mesh windmill() {
  Mesh m;
  addPart(m, faceted(shape::frustum(0.2f, 0.13f, 0.75f, 8)), kCream, {{0.0f, 0.375f, 0.0f}});
  addPart(m, faceted(shape::box({1.0f, 1.0f, 1.0f})), kTimber, {{0.0f, 0.12f, -0.19f}, {}, {0.1f, 0.2f, 0.02f}});
  addPart(m, faceted(shape::cone(0.17f, 0.22f, 8)), kTimber, {{0.0f, 0.86f, 0.0f}});
  addPart(m, faceted(shape::cylinder(0.035f, 0.12f, 8)), kTimber, {{0.0f, 0.8f, -0.17f}, {90.0f, 0.0f, 0.0f}});
  for (float turn : {20.0f, 110.0f, 200.0f, 290.0f}) {
    const float a = glm::radians(turn);
    const glm::vec3 middle(std::sin(a) * 0.3f, 0.8f + std::cos(a) * 0.3f, -0.24f);
    addPart(m, faceted(shape::box({1.0f, 1.0f, 1.0f})), kSail, {middle, {0.0f, 0.0f, -turn}, {0.1f, 0.52f, 0.012f}});
    addPart(m, faceted(shape::box({1.0f, 1.0f, 1.0f})), kTimber,
            {middle * glm::vec3(1.0f, 1.0f, 1.0f) + glm::vec3(0.0f, 0.0f, -0.01f), {0.0f, 0.0f, -turn}, {0.015f, 0.56f, 0.012f}});
  }
  return m;
}

// A rolling hill: a lumpy dome, greener on its slopes than on its crown.
Mesh hill(unsigned seed) {
  Mesh m;
  Mesh dome = roughened(shape::sphere(0.5f, 14, 7), 0.1f, seed);
  addPart(m, faceted(cappedAbove(dome.paint({kGrass[0], kGrass[1], kGrass[2], 1.0f}), 0.3f, kMeadow)), {{0.0f, 0.5f, 0.0f}});
  return m;
}

// A flat-topped desert butte in layered bands of rock; 1 tall.
Mesh mesa() {
  Mesh m;
  const Rgb bands[] = {{0.72f, 0.38f, 0.24f}, {0.82f, 0.5f, 0.3f}, {0.76f, 0.4f, 0.25f}, {0.88f, 0.62f, 0.4f}};
  float radius = 0.5f;
  for (int i = 0; i < 4; ++i) {
    const float next = radius - 0.03f - 0.01f * static_cast<float>(i);
    addPart(m, faceted(roughened(shape::frustum(radius, next, 0.25f, 9), 0.04f, 11u + static_cast<unsigned>(i))),
            bands[i], {{0.0f, 0.125f + 0.25f * static_cast<float>(i), 0.0f}});
    radius = next;
  }
  return m;
}

// A sand dune, long and low.
Mesh dune() {
  Mesh m;
  addPart(m, faceted(roughened(shape::sphere(0.5f, 12, 6), 0.06f, 5)), {0.92f, 0.8f, 0.56f}, {{0.0f, 0.5f, 0.0f}});
  return m;
}

// A saguaro: a trunk and two arms; 1 tall.
Mesh cactus() {
  Mesh m;
  addPart(m, faceted(shape::cylinder(0.09f, 0.9f, 8)), kCactus, {{0.0f, 0.45f, 0.0f}});
  addPart(m, faceted(shape::sphere(0.09f, 8, 4)), kCactus, {{0.0f, 0.9f, 0.0f}});
  for (float side : {-1.0f, 1.0f}) {
    const float low = side < 0.0f ? 0.38f : 0.5f;
    addPart(m, faceted(shape::cylinder(0.06f, 0.22f, 8)), kCactus, {{side * 0.12f, low, 0.0f}, {0.0f, 0.0f, 90.0f}});
    addPart(m, faceted(shape::cylinder(0.06f, 0.3f, 8)), kCactus, {{side * 0.22f, low + 0.15f, 0.0f}});
    addPart(m, faceted(shape::sphere(0.06f, 8, 4)), kCactus, {{side * 0.22f, low + 0.3f, 0.0f}});
  }
  return m;
}

// A fir: a short trunk and three tiers of needles; 1 tall.
Mesh pine() {
  Mesh m;
  addPart(m, faceted(shape::cylinder(0.05f, 0.2f, 6)), kBark, {{0.0f, 0.1f, 0.0f}});
  addPart(m, faceted(shape::cone(0.36f, 0.42f, 9)), kPine, {{0.0f, 0.36f, 0.0f}});
  addPart(m, faceted(shape::cone(0.28f, 0.36f, 9)), kPine, {{0.0f, 0.6f, 0.0f}});
  addPart(m, faceted(shape::cone(0.18f, 0.3f, 9)), kPine, {{0.0f, 0.83f, 0.0f}});
  return m;
}

// A craggy mountain with snow on its upper third; 1 tall.
Mesh peak(unsigned seed) {
  // Stacked rings of rock, so that roughening them gives ridges and gullies down the
  // flanks; the rings' shared edges move together, and the summit stays a point.
  constexpr int kStacks = 5;
  Mesh cone;
  for (int i = 0; i < kStacks; ++i) {
    const float low = static_cast<float>(i) / kStacks;
    const float high = static_cast<float>(i + 1) / kStacks;
    Mesh ring = shape::frustum(0.5f * (1.0f - low), 0.5f * (1.0f - high), high - low, 11, i == 0);
    for (auto& v : ring.vertices) v.position.y += (low + high) / 2.0f;
    cone.append(ring);
  }
  cone.paint({kStone[0], kStone[1], kStone[2], 1.0f});
  cone = roughened(std::move(cone), 0.16f, seed);
  Mesh m;
  addPart(m, faceted(cappedAbove(std::move(cone), 0.62f, kSnow)), {});
  return m;
}

}  // namespace

std::vector<PropMesh> countrysideProps() {
  return {{"windmill", windmill()}, {"hill", hill(2)}, {"hill_wide", hill(9)}, {"mesa", mesa()},
          {"dune", dune()},         {"cactus", cactus()}, {"pine", pine()},   {"peak", peak(4)},
          {"peak_tall", peak(13)}};
}

}  // namespace tracks
