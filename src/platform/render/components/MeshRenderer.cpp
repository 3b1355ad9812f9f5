#include "platform/render/components/MeshRenderer.hpp"

namespace plat {

Material& MeshRenderer::material() {
  if (!own_) own_ = sharedMaterial != nullptr ? std::make_unique<Material>(*sharedMaterial) : std::make_unique<Material>();
  return *own_;
}

}  // namespace plat
