/*
 * Each late update turns the target's height over the water into a size and an alpha through
 * lookAt, then places, turns and scales the patch and writes the alpha into its material. An alpha
 * of zero disables the renderer and ends the update before any of that.
 */
#include "presentation/AeroplaneShadow.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/components/MeshRenderer.hpp"

namespace presentation {

namespace {

// Above the water sprite, so that the patch never flickers into it.
constexpr float kLift = 0.3f;

// Equal to the bit, so that -0 and +0 (whose turns differ in sign) are told apart.
bool sameBits(glm::vec2 a, glm::vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameBits(glm::vec4 a, glm::vec4 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

glm::vec4 xyzw(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace

void AeroplaneShadow::start() { patch_ = gameObject().getComponent<plat::MeshRenderer>(); }

AeroplaneShadow::Look AeroplaneShadow::lookAt(float height) const {
  // A fadeHeight of zero or less counts as fully faded, which also avoids a division by zero. With
  // the default values, height 180 gives t = 0.5, size 110 and alpha 0.425.
  const float t = fadeHeight > 0.0f ? std::clamp(height / fadeHeight, 0.0f, 1.0f) : 1.0f;
  return {glm::mix(lowSize, highSize, t), height < 0.0f ? 0.0f : lowAlpha * (1.0f - t)};
}

void AeroplaneShadow::lateUpdate() {
  if (patch_ == nullptr) return;
  const bool shown = target != nullptr && target->activeInHierarchy();
  const glm::vec3 above = shown ? target->transform().position() : glm::vec3(0.0f);
  // Without an active target, -1 stands in for a height under the surface, for which lookAt gives
  // alpha 0.
  const Look look = lookAt(shown ? above.y - waterHeight : -1.0f);
  patch_->setEnabled(look.alpha > 0.0f);
  if (look.alpha <= 0.0f) return;
  const glm::vec3 at{above.x, waterHeight + kLift, above.z};
  transform().setPosition(at);
  if (view != nullptr) {
    const glm::vec3 away = at - view->transform().position();
    // Straight below the camera there is no horizontal direction, so the last turn stays.
    if (away.x != 0.0f || away.z != 0.0f) turnAwayFrom({away.x, away.z});
  }
  transform().setLocalScale({look.size, 1.0f, look.size * depthStretch});
  patch_->material().color.w = look.alpha;
}

void AeroplaneShadow::turnAwayFrom(glm::vec2 away) {
  // The current rotation is compared too, so that a turn changed from elsewhere is made again.
  if (turned_ && sameBits(away, turnedFor_) && sameBits(xyzw(transform().rotation()), turnedTo_)) return;
  // away holds x and z, so this is the angle from +z: (1, 0) gives 90 degrees.
  transform().setRotation(plat::eulerToQuat({0.0f, glm::degrees(std::atan2(away.x, away.y)), 0.0f}));
  turned_ = true;
  turnedFor_ = away;
  turnedTo_ = xyzw(transform().rotation());
}

}  // namespace presentation
