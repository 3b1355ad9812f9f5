/*
 * Builds the pylon as a profile of (radius, height) points, listed from the bottom up and turned
 * about the y axis by lathe. pylonBuiltSize reduces a drawing scale to a size, and pylonOfSize
 * turns such a size into a shape for pylon.
 */
#include "presentation/PylonMesh.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

#include "platform/render/Primitives.hpp"

namespace presentation {

plat::gfx::MeshData pylon(const PylonShape& shape, int segments) {
  // At least one band, since the point count divides below.
  const int bands = std::max(shape.bands, 1);
  constexpr int pointsPerBand = 6;
  constexpr int domePoints = 8;
  const float bottom = -shape.height * 0.5f;
  const float columnHeight = std::max(shape.height - shape.topRadius, 0.0f);
  std::vector<glm::vec2> profile;
  // Each band swells a little between its seams, as inflated fabric does.
  for (int i = 0; i <= bands * pointsPerBand; ++i) {
    const float v = static_cast<float>(i) / static_cast<float>(bands * pointsPerBand);
    const float taper = shape.baseRadius + (shape.topRadius - shape.baseRadius) * v;
    // Zero at a seam and 1 halfway: point 3 of 6 gives sin(pi / 2), so the band is 6% wider there.
    const float swell = std::sin(glm::pi<float>() * static_cast<float>(i % pointsPerBand) / pointsPerBand);
    profile.push_back({taper * (1.0f + 0.06f * swell), bottom + columnHeight * v});
  }
  // Starts at 1 because the column's last point is already the dome's rim.
  for (int i = 1; i <= domePoints; ++i) {
    const float angle = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(domePoints);
    profile.push_back({shape.topRadius * std::cos(angle), bottom + columnHeight + shape.topRadius * std::sin(angle)});
  }
  // The dome closes on the axis; the base, off it, gets its disc.
  profile.back().x = 0.0f;
  return plat::gfx::primitives::lathe(profile, segments);
}

glm::vec3 pylonBuiltSize(const glm::vec3& meshScale) {
  const float width = std::abs(meshScale.x);
  const float height = std::abs(meshScale.y);
  if (width < 1e-4f || height < 1e-4f) return glm::vec3(1.0f);
  return {width, height, width};
}

plat::gfx::MeshData pylonOfSize(const glm::vec3& size) {
  const float radius = size.x * 0.5f;
  // Size (4, 20, 4) gives radius 2 and top radius 1.5; the cap at half the height keeps the dome
  // from outgrowing a low pylon.
  return pylon({size.y, radius, std::min(radius * 0.75f, size.y * 0.5f), 5}, 24);
}

}  // namespace presentation
