#include "Props.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/Primitives.hpp"

namespace tracks {

// A gate's ring, radius 1 round z like the built-in torus: a fat, smooth tube that the
// sun shades across, so that seen edge-on it still reads as a hoop with depth, its
// inner rim paler where the light of the glow would fall. The glow is a wider tube
// round it, drawn see-through.
std::vector<PropMesh> ringMeshes() {
  namespace shape = plat::gfx::primitives;
  Mesh ring = shape::torus(1.0f, 0.11f, 48, 16);
  for (auto& v : ring.vertices) {
    const float inward = glm::clamp(-glm::dot(glm::normalize(glm::vec2(v.position)), glm::vec2(v.normal)), 0.0f, 1.0f);
    v.colour = glm::vec4(glm::mix(glm::vec3(0.92f), glm::vec3(1.0f), inward), 1.0f);
  }
  return {{"ring", ring}, {"ring_glow", shape::torus(1.0f, 0.22f, 32, 10)}};
}

}  // namespace tracks
