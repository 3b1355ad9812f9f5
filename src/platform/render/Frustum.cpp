#include "platform/render/Frustum.hpp"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace plat::gfx {

Frustum::Frustum(const glm::mat4& viewProjection) {
  // Gribb and Hartmann: each clip-space bound (-w <= x, y, z <= w) is a plane of rows.
  const glm::mat4 m = glm::transpose(viewProjection);
  planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (glm::vec4& p : planes_) {
    const float length = glm::length(glm::vec3(p));
    if (length > 0.0f) p /= length;
  }
}

bool Frustum::mayShow(const MeshData::Bounds& local, const glm::mat4& model) const {
  // The world box around the placed local box (Arvo): centre moved, extents through |M|.
  const glm::vec3 centre = glm::vec3(model * glm::vec4((local.low + local.high) * 0.5f, 1.0f));
  const glm::vec3 half = (local.high - local.low) * 0.5f;
  const glm::mat3 linear(model);
  const glm::vec3 extent = glm::abs(linear[0]) * half.x + glm::abs(linear[1]) * half.y + glm::abs(linear[2]) * half.z;
  for (const glm::vec4& p : planes_) {
    const glm::vec3 n(p);
    const float reach = glm::dot(glm::abs(n), extent);
    if (glm::dot(n, centre) + p.w < -reach) return false;
  }
  return true;
}

}  // namespace plat::gfx
