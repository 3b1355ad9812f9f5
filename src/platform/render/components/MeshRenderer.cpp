/*
 * Lists the renderer among the engine's renderables while it is enabled, and makes its private
 * material on demand.
 */
#include "platform/render/components/MeshRenderer.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/render/components/RenderRegistry.hpp"

namespace plat {

Material& MeshRenderer::material() {
  // Copied once; from then on a change to sharedMaterial no longer shows here.
  if (!own_) own_ = sharedMaterial != nullptr ? std::make_unique<Material>(*sharedMaterial) : std::make_unique<Material>();
  return *own_;
}

void MeshRenderer::onEnable() { engine().renderables().add(*this); }
void MeshRenderer::onDisable() { engine().renderables().remove(*this); }

}  // namespace plat
