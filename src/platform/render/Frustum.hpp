#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/MeshData.hpp"

namespace plat::gfx {

// The six planes of what a camera sees, for skipping meshes that cannot show.
class Frustum {
 public:
  // From a matrix that takes world points to clip space (CameraView::viewProjection).
  explicit Frustum(const glm::mat4& viewProjection);

  // Whether a mesh with these local bounds, placed by model, may be on screen. Errs on
  // the side of drawing: a box near a corner of the view may pass without showing.
  bool mayShow(const MeshData::Bounds& local, const glm::mat4& model) const;

 private:
  std::array<glm::vec4, 6> planes_;  // xyz inwards normal, w offset
};

}  // namespace plat::gfx
