/*
 * Moves a material's texture offset from the running time, after keeping the offset it found so
 * that it can be restored.
 */
#include "presentation/ScrollCenario.hpp"

#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/components/MeshRenderer.hpp"

namespace presentation {

namespace {
plat::Material* shared(const plat::MeshRenderer* r) { return r != nullptr ? r->sharedMaterial : nullptr; }
}  // namespace

void ScrollCenario::start() {
  renderer_ = gameObject().getComponent<plat::MeshRenderer>();
  if (plat::Material* m = shared(renderer_)) {
    savedOffset = m->textureOffset(plat::Material::kMainTex);
    saved_ = true;
  }
}

void ScrollCenario::update() {
  plat::Material* m = shared(renderer_);
  if (m == nullptr || !saved_) return;
  // Worked in double and cut to its fraction before narrowing, so precision lasts as time grows:
  // 3.25 gives 0.25, and -0.25 gives 0.75.
  const double u = engine().time().timeAsDouble() * scrollSpeed;
  m->setMainTextureOffset({static_cast<float>(u - std::floor(u)), savedOffset.y});
}

void ScrollCenario::onDisable() {
  if (!saved_) return;
  if (plat::Material* m = shared(renderer_)) m->setTextureOffset(plat::Material::kMainTex, savedOffset);
}

}  // namespace presentation
