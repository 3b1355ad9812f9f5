/*
 * Models the harbour scenery by adding simple solids, one by one, to an empty mesh for each prop.
 * Primitives are centred on their own origin, so a part's height is that of its middle, half its
 * size above its foot. Parts of one colour are painted as they are added, while solids with a
 * colour for each face come ready painted from convexSolid. The finished meshes are returned with
 * the names their files are built from.
 */
#include "Props.hpp"

#include "platform/render/Primitives.hpp"

namespace tracks {

namespace {

namespace shape = plat::gfx::primitives;

constexpr Rgb kWhite{0.96f, 0.95f, 0.91f};
constexpr Rgb kRed{0.84f, 0.22f, 0.2f};
constexpr Rgb kSlate{0.3f, 0.33f, 0.38f};
constexpr Rgb kLamp{1.0f, 0.9f, 0.55f};
constexpr Rgb kRock{0.52f, 0.5f, 0.47f};
// Also the colour of the boat's mast.
constexpr Rgb kDoor{0.32f, 0.24f, 0.2f};

// Red and white bands up a tapering tower, a gallery, the lamp room and its roof,
// on a rocky foot: about 0.2 across and 1 tall.
Mesh lighthouse() {
  Mesh m;
  constexpr int kBands = 5;
  constexpr float kTower = 0.72f;
  for (int i = 0; i < kBands; ++i) {
    const float low = kTower * static_cast<float>(i) / kBands;
    const float high = kTower * static_cast<float>(i + 1) / kBands;
    // The radius shrinks evenly from 0.085 at the foot to 0.06 at kTower, and each band starts at
    // the radius where the last one ended, so the wall has no steps. Band 1 runs from 0.144 to
    // 0.288 high and narrows from 0.08 to 0.075.
    const float r0 = 0.085f - 0.025f * low / kTower;
    const float r1 = 0.085f - 0.025f * high / kTower;
    addPart(m, faceted(shape::frustum(r0, r1, high - low, 12)), i % 2 == 0 ? kWhite : kRed,
            {{0.0f, (low + high) / 2.0f, 0.0f}});
  }
  // Each piece stands on the one below: gallery 0.72 to 0.745, lamp room to 0.845, roof to 0.955.
  // A change to one height means moving those above it.
  addPart(m, faceted(shape::cylinder(0.085f, 0.025f, 12)), kSlate, {{0.0f, kTower + 0.0125f, 0.0f}});
  addPart(m, faceted(shape::cylinder(0.048f, 0.1f, 8)), kLamp, {{0.0f, kTower + 0.075f, 0.0f}});
  addPart(m, faceted(shape::cone(0.066f, 0.11f, 12)), kRed, {{0.0f, kTower + 0.18f, 0.0f}});
  // Centred on y = 0, so the lower half of the foot lies below the ground line.
  addPart(m, faceted(roughened(shape::sphere(0.5f, 10, 5), 0.18f, 3)), kRock, {{0.0f, 0.0f, 0.0f}, {}, {0.36f, 0.14f, 0.3f}});
  return m;
}

// A harbour shed with a gable roof, its big door and two windows towards the course.
Mesh warehouse(const Rgb& walls, const Rgb& roof) {
  Mesh m;
  addPart(m, faceted(shape::box({1.0f, 1.0f, 1.0f})), walls, {{0.0f, 0.3f, 0.0f}, {}, {1.0f, 0.6f, 1.0f}});
  // The roof starts at 0.58, just below the wall tops at 0.6, so no gap shows, and it overhangs
  // the walls by 0.03 in x and 0.05 in z. The ridge runs along x.
  const std::vector<glm::vec3> gable{{-0.53f, 0.58f, -0.55f}, {0.53f, 0.58f, -0.55f}, {0.53f, 0.58f, 0.55f},
                                     {-0.53f, 0.58f, 0.55f},  {-0.53f, 1.0f, 0.0f},   {0.53f, 1.0f, 0.0f}};
  addPart(m, convexSolid(gable, {{{0, 1, 5, 4}, roof}, {{3, 2, 5, 4}, roof}, {{0, 4, 3}, walls}, {{1, 5, 2}, walls},
                                 {{0, 1, 2, 3}, roof}}), {});
  // The door and windows straddle the wall's face at z = -0.5 and stand out by 0.015; flush with
  // it, they would lie in the same plane as the wall.
  addPart(m, faceted(shape::box({1.0f, 1.0f, 1.0f})), kDoor, {{0.0f, 0.2f, -0.505f}, {}, {0.3f, 0.4f, 0.02f}});
  for (float x : {-0.33f, 0.33f})
    addPart(m, faceted(shape::box({1.0f, 1.0f, 1.0f})), kSlate, {{x, 0.38f, -0.505f}, {}, {0.14f, 0.12f, 0.02f}});
  return m;
}

// A fishing boat, bow along +x: a painted hull, a white wheelhouse, a mast and sail.
// 1 long, about 1 tall to the masthead.
Mesh boat(const Rgb& hull) {
  Mesh m;
  // Corners 0 to 4 go round the deck and 5 to 9 round the bottom, each bottom corner being its
  // deck corner's number plus 5; the side faces rely on that pairing.
  const std::vector<glm::vec3> corners{{-0.5f, 0.25f, -0.15f}, {0.32f, 0.25f, -0.15f}, {0.5f, 0.27f, 0.0f},
                                       {0.32f, 0.25f, 0.15f},  {-0.5f, 0.25f, 0.15f},  {-0.45f, 0.0f, -0.07f},
                                       {0.28f, 0.0f, -0.07f},  {0.4f, 0.06f, 0.0f},    {0.28f, 0.0f, 0.07f},
                                       {-0.45f, 0.0f, 0.07f}};
  addPart(m,
          convexSolid(corners, {{{0, 1, 2, 3, 4}, kWhite},
                                {{5, 6, 7, 8, 9}, hull},
                                {{0, 1, 6, 5}, hull},
                                {{1, 2, 7, 6}, hull},
                                {{2, 3, 8, 7}, hull},
                                {{3, 4, 9, 8}, hull},
                                {{4, 0, 5, 9}, hull}}), {});
  addPart(m, faceted(shape::box({1.0f, 1.0f, 1.0f})), kWhite, {{-0.22f, 0.36f, 0.0f}, {}, {0.22f, 0.22f, 0.2f}});
  addPart(m, faceted(shape::box({1.0f, 1.0f, 1.0f})), kSlate, {{-0.22f, 0.39f, -0.101f}, {}, {0.16f, 0.07f, 0.01f}});
  // The mast runs from 0.245, just under the deck, to 0.995.
  addPart(m, faceted(shape::cylinder(0.012f, 0.75f, 6)), kDoor, {{0.05f, 0.62f, 0.0f}});
  // Two copies of one triangle, 0.012 apart, make the sail a thin closed solid with a face on
  // either side.
  const std::vector<glm::vec3> sail{{0.07f, 0.32f, -0.006f}, {0.07f, 0.97f, -0.006f}, {0.42f, 0.34f, -0.006f},
                                    {0.07f, 0.32f, 0.006f},  {0.07f, 0.97f, 0.006f},  {0.42f, 0.34f, 0.006f}};
  addPart(m, convexSolid(sail, {{{0, 1, 2}, kWhite}, {{3, 4, 5}, kWhite}, {{0, 1, 4, 3}, kWhite}, {{1, 2, 5, 4}, kWhite},
                                {{0, 2, 5, 3}, kWhite}}), {});
  return m;
}

// A channel buoy: a red float with a white band, a cage and a lamp; 1 tall.
Mesh buoy() {
  Mesh m;
  // The float's top and the band's foot share the radius 0.3, so they join without a step.
  addPart(m, faceted(shape::frustum(0.42f, 0.3f, 0.3f, 10)), kRed, {{0.0f, 0.15f, 0.0f}});
  addPart(m, faceted(shape::frustum(0.3f, 0.26f, 0.1f, 10)), kWhite, {{0.0f, 0.35f, 0.0f}});
  addPart(m, faceted(shape::frustum(0.2f, 0.1f, 0.45f, 8)), kRed, {{0.0f, 0.62f, 0.0f}});
  addPart(m, faceted(shape::sphere(0.08f, 8, 4)), kLamp, {{0.0f, 0.9f, 0.0f}});
  return m;
}

}  // namespace

// Island scenery uses this too, with another seed. Before roughening it spans -0.1 to 0.7 in
// height, so its rounded underside is sunk below y = 0.
Mesh rock(unsigned seed) {
  Mesh m;
  addPart(m, faceted(roughened(shape::sphere(0.5f, 9, 5), 0.28f, seed)), kRock, {{0.0f, 0.3f, 0.0f}, {}, {1.0f, 0.8f, 0.9f}});
  return m;
}

std::vector<PropMesh> harbourProps() {
  // The names become file names through propPath, so two props must not share one.
  return {{"lighthouse", lighthouse()},
          {"warehouse_ochre", warehouse({0.82f, 0.64f, 0.36f}, {0.62f, 0.27f, 0.2f})},
          {"warehouse_blue", warehouse({0.42f, 0.52f, 0.66f}, {0.3f, 0.32f, 0.36f})},
          {"boat_blue", boat({0.2f, 0.36f, 0.62f})},
          {"boat_red", boat(kRed)},
          {"buoy", buoy()},
          {"rock", rock(7)}};
}

}  // namespace tracks
