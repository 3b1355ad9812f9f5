#include "platform/render/AeroplaneMesh.hpp"

#include "platform/render/Primitives.hpp"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace plat::gfx {

namespace {

glm::mat4 at(const glm::vec3& position) { return glm::translate(glm::mat4(1.0f), position); }

glm::mat4 scaled(const glm::mat4& m, const glm::vec3& s) { return glm::scale(m, s); }

// The round primitives stand on y; the fuselage lies along z.
glm::mat4 lyingAlongZ(const glm::mat4& m) { return glm::rotate(m, glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f)); }

}  // namespace

AeroplaneMesh buildAeroplane(const AeroplaneColours& colours) {
  using namespace primitives;
  AeroplaneMesh plane;
  MeshData& body = plane.body;

  // Fuselage: a long ellipsoid, a tapering tail cone behind it, a canopy on top.
  body.append(sphere(1.0f, 20, 12).paint(colours.fuselage), scaled(at({0.0f, 0.0f, 0.4f}), {0.5f, 0.55f, 1.9f}));
  body.append(frustum(0.42f, 0.12f, 1.8f, 16).paint(colours.fuselage), lyingAlongZ(at({0.0f, 0.05f, -1.9f})) *
                                                                            glm::rotate(glm::mat4(1.0f), glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f)));
  body.append(sphere(1.0f, 16, 10).paint(colours.canopy), scaled(at({0.0f, 0.42f, 0.55f}), {0.3f, 0.28f, 0.65f}));

  // Low wings with rounded tips, tailplane and fin.
  body.append(box({5.6f, 0.12f, 1.1f}).paint(colours.wings), at({0.0f, -0.22f, 0.5f}));
  for (const float side : {-1.0f, 1.0f}) {
    body.append(cylinder(0.55f, 0.12f, 12).paint(colours.wings), at({side * 2.8f, -0.22f, 0.5f}));
  }
  body.append(box({2.0f, 0.08f, 0.55f}).paint(colours.tail), at({0.0f, 0.08f, -2.55f}));
  body.append(box({0.08f, 0.85f, 0.6f}).paint(colours.tail), at({0.0f, 0.5f, -2.6f}));

  // Spinner at the nose; the blades turn in front of it.
  plane.propellerHub = {0.0f, 0.0f, 2.45f};
  body.append(cone(0.22f, 0.4f, 16).paint(colours.spinner), lyingAlongZ(at({0.0f, 0.0f, 2.3f})));
  plane.propeller.append(box({0.14f, 1.9f, 0.04f}).paint(colours.propeller));
  plane.propeller.append(box({1.9f, 0.14f, 0.04f}).paint(colours.propeller));
  return plane;
}

}  // namespace plat::gfx
