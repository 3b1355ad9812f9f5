#include "presentation/ScrollCenario.hpp"

#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/components/MeshRenderer.hpp"

namespace presentation {

namespace {
plat::Material* shared(const plat::GameObject& o) {
  auto* r = o.getComponent<plat::MeshRenderer>();
  return r != nullptr ? r->sharedMaterial : nullptr;
}
}  // namespace

void ScrollCenario::start() {
  if (plat::Material* m = shared(gameObject())) {
    savedOffset = m->textureOffset(plat::Material::kMainTex);
    saved_ = true;
  }
}

void ScrollCenario::update() {
  plat::Material* m = shared(gameObject());
  if (m == nullptr || !saved_) return;
  const double u = engine().time().timeAsDouble() * scrollSpeed;
  m->setTextureOffset(plat::Material::kMainTex, {static_cast<float>(u - std::floor(u)), savedOffset.y});
}

void ScrollCenario::onDisable() {
  if (!saved_) return;
  if (plat::Material* m = shared(gameObject())) m->setTextureOffset(plat::Material::kMainTex, savedOffset);
}

}  // namespace presentation
