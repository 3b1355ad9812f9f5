#include "presentation/AeroplaneMesh.hpp"

#include "platform/render/Primitives.hpp"

#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace presentation {

using plat::gfx::MeshData;
using plat::gfx::Vertex;

namespace {

glm::mat4 at(const glm::vec3& position) { return glm::translate(glm::mat4(1.0f), position); }

glm::mat4 scaled(const glm::mat4& m, const glm::vec3& s) { return glm::scale(m, s); }

// The round primitives stand on y; the fuselage lies along z.
glm::mat4 lyingAlongZ(const glm::mat4& m) { return glm::rotate(m, glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f)); }

// Repaints the vertices that lie on the given local height: one ring of a sphere
// whose poles are up and down, which the colours on either side fade into, so
// that the line is as soft as the shape is round.
MeshData& lineAlong(MeshData& mesh, float height, const glm::vec4& colour) {
  for (Vertex& v : mesh.vertices)
    if (std::abs(v.position.y - height) < 1e-3f) v.colour = colour;
  return mesh;
}

}  // namespace

AeroplaneMesh buildAeroplane(const AeroplaneColours& colours) {
  using namespace plat::gfx::primitives;
  AeroplaneMesh plane;
  MeshData& body = plane.body;

  // Fuselage: a long ellipsoid with a white line round its middle, a tapering tail
  // cone behind it (its sides, where the line runs on, are the vertices at local
  // z = 0 before it is laid along z), a canopy on top.
  MeshData fuselage = sphere(1.0f, 24, 12).paint(colours.fuselage);
  body.append(lineAlong(fuselage, 0.0f, colours.stripe), scaled(at({0.0f, 0.0f, 0.35f}), {0.55f, 0.62f, 1.95f}));
  MeshData tailCone = frustum(0.45f, 0.13f, 1.9f, 16).paint(colours.fuselage);
  for (Vertex& v : tailCone.vertices)
    if (std::abs(v.position.z) < 1e-3f && std::abs(v.position.x) > 1e-3f) v.colour = colours.stripe;
  body.append(tailCone, lyingAlongZ(at({0.0f, 0.0f, -1.85f})) *
                            glm::rotate(glm::mat4(1.0f), glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f)));
  body.append(sphere(1.0f, 16, 10).paint(colours.canopy), scaled(at({0.0f, 0.45f, 0.55f}), {0.32f, 0.3f, 0.68f}));

  // Low wings with rounded red tips, tailplane and a tall fin.
  body.append(box({5.6f, 0.16f, 1.15f}).paint(colours.wings), at({0.0f, -0.24f, 0.5f}));
  for (const float side : {-1.0f, 1.0f}) {
    body.append(cylinder(0.575f, 0.16f, 12).paint(colours.wingTips), at({side * 2.8f, -0.24f, 0.5f}));
  }
  body.append(box({2.1f, 0.1f, 0.6f}).paint(colours.tail), at({0.0f, 0.1f, -2.5f}));
  body.append(box({0.1f, 1.15f, 0.75f}).paint(colours.tail), at({0.0f, 0.62f, -2.55f}));

  // Fixed wheels under the wing roots: legs splayed outwards, each with a spat.
  for (const float side : {-1.0f, 1.0f}) {
    const glm::mat4 leg = glm::rotate(at({side * 0.5f, -0.68f, 1.05f}), side * 0.35f, glm::vec3(0.0f, 0.0f, 1.0f));
    body.append(box({0.09f, 0.75f, 0.16f}).paint(colours.propeller), leg);
    body.append(sphere(1.0f, 12, 8).paint(colours.wheels), scaled(at({side * 0.64f, -1.05f, 1.05f}), {0.14f, 0.18f, 0.4f}));
  }

  // Spinner at the nose; the blades turn in front of it.
  plane.propellerHub = {0.0f, 0.0f, 2.45f};
  body.append(cone(0.24f, 0.4f, 16).paint(colours.spinner), lyingAlongZ(at({0.0f, 0.0f, 2.3f})));
  plane.propeller.append(box({0.14f, 1.9f, 0.04f}).paint(colours.propeller));
  plane.propeller.append(box({1.9f, 0.14f, 0.04f}).paint(colours.propeller));
  return plane;
}

MeshData wholeAeroplane() {
  AeroplaneMesh parts = buildAeroplane();
  MeshData mesh = std::move(parts.body);
  mesh.append(parts.propeller, glm::translate(glm::mat4(1.0f), parts.propellerHub));
  return mesh;
}

}  // namespace presentation
