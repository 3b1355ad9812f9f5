#include "Props.hpp"

#include "platform/render/Primitives.hpp"

namespace tracks {

namespace {

namespace shape = plat::gfx::primitives;

Mesh unitBox() { return faceted(shape::box({1.0f, 1.0f, 1.0f})); }

constexpr Rgb kStone{0.6f, 0.58f, 0.55f};
constexpr Rgb kDarkStone{0.45f, 0.43f, 0.42f};
constexpr Rgb kRoof{0.66f, 0.2f, 0.16f};
constexpr Rgb kGateway{0.18f, 0.14f, 0.12f};
constexpr Rgb kBark{0.38f, 0.25f, 0.16f};

// An office tower at dusk: a shaft with darker floor bands, a crown, and (tall) a
// spire; 1 tall without the spire.
Mesh tower(const Rgb& body, const Rgb& bands, bool spire) {
  Mesh m;
  addPart(m, unitBox(), body, {{0.0f, 0.5f, 0.0f}});
  for (int floor = 1; floor < 10; ++floor)
    addPart(m, unitBox(), bands, {{0.0f, 0.1f * static_cast<float>(floor), 0.0f}, {}, {1.02f, 0.018f, 1.02f}});
  addPart(m, unitBox(), bands, {{0.0f, 1.02f, 0.0f}, {}, {0.7f, 0.04f, 0.7f}});
  if (spire) addPart(m, faceted(shape::cone(0.12f, 0.35f, 8)), body, {{0.0f, 1.2f, 0.0f}});
  return m;
}

// A castle: a crenellated curtain wall with its gateway towards the course, a round
// tower at each end with a pointed roof. 1 across, the towers 0.64 tall to their roofs.
Mesh castle() {
  Mesh m;
  addPart(m, unitBox(), kStone, {{0.0f, 0.2f, 0.0f}, {}, {1.0f, 0.4f, 0.3f}});
  for (int i = 0; i < 9; ++i)
    addPart(m, unitBox(), kStone, {{-0.4f + 0.1f * static_cast<float>(i), 0.43f, -0.14f}, {}, {0.05f, 0.06f, 0.04f}});
  addPart(m, unitBox(), kGateway, {{0.0f, 0.1f, -0.151f}, {}, {0.12f, 0.2f, 0.01f}});
  addPart(m, unitBox(), kDarkStone, {{0.0f, 0.28f, 0.0f}, {}, {0.3f, 0.56f, 0.24f}});
  for (float side : {-0.5f, 0.5f}) {
    addPart(m, faceted(shape::cylinder(0.09f, 0.64f, 10)), kStone, {{side, 0.32f, 0.0f}});
    addPart(m, faceted(shape::cone(0.12f, 0.24f, 10)), kRoof, {{side, 0.76f, 0.0f}});
  }
  return m;
}

// A broadleaf tree in its autumn colours: a trunk and a crown of three clumps; 1 tall.
Mesh autumnTree(const Rgb& leaves, unsigned seed) {
  Mesh m;
  addPart(m, faceted(shape::cylinder(0.05f, 0.4f, 6)), kBark, {{0.0f, 0.2f, 0.0f}});
  const glm::vec3 clumps[] = {{0.0f, 0.66f, 0.0f}, {-0.18f, 0.52f, 0.05f}, {0.17f, 0.55f, -0.04f}};
  unsigned n = seed;
  for (const glm::vec3& at : clumps)
    addPart(m, faceted(roughened(shape::sphere(0.5f, 9, 5), 0.15f, n++)), leaves, {at, {}, {0.42f, 0.36f, 0.42f}});
  return m;
}

}  // namespace

std::vector<PropMesh> townProps() {
  return {{"tower_navy", tower({0.22f, 0.25f, 0.38f}, {0.15f, 0.16f, 0.26f}, false)},
          {"tower_plum", tower({0.4f, 0.3f, 0.46f}, {0.28f, 0.2f, 0.33f}, true)},
          {"castle", castle()},
          {"tree_red", autumnTree({0.78f, 0.3f, 0.14f}, 31)},
          {"tree_gold", autumnTree({0.88f, 0.66f, 0.2f}, 41)}};
}

}  // namespace tracks
