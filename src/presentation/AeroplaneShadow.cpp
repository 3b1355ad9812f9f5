#include "presentation/AeroplaneShadow.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/components/MeshRenderer.hpp"

namespace presentation {

namespace {

// Above the water sprite, so that the patch never flickers into it.
constexpr float kLift = 0.3f;

}  // namespace

void AeroplaneShadow::start() { patch_ = gameObject().getComponent<plat::MeshRenderer>(); }

AeroplaneShadow::Look AeroplaneShadow::lookAt(float height) const {
  const float t = fadeHeight > 0.0f ? std::clamp(height / fadeHeight, 0.0f, 1.0f) : 1.0f;
  return {glm::mix(lowSize, highSize, t), height < 0.0f ? 0.0f : lowAlpha * (1.0f - t)};
}

void AeroplaneShadow::lateUpdate() {
  if (patch_ == nullptr) return;
  const bool shown = target != nullptr && target->activeInHierarchy();
  const glm::vec3 above = shown ? target->transform().position() : glm::vec3(0.0f);
  const Look look = lookAt(shown ? above.y - waterHeight : -1.0f);
  patch_->setEnabled(look.alpha > 0.0f);
  if (look.alpha <= 0.0f) return;
  const glm::vec3 at{above.x, waterHeight + kLift, above.z};
  transform().setPosition(at);
  if (view != nullptr) {
    const glm::vec3 away = at - view->transform().position();
    if (away.x != 0.0f || away.z != 0.0f)
      transform().setRotation(plat::eulerToQuat({0.0f, glm::degrees(std::atan2(away.x, away.z)), 0.0f}));
  }
  transform().setLocalScale({look.size, 1.0f, look.size * depthStretch});
  patch_->material().color.w = look.alpha;
}

}  // namespace presentation
