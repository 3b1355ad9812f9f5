#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.hpp"
#include "platform/core/WorldPose.hpp"

namespace plat {

// The same products in the same order as localToWorld and rotation, so the same
// floats, with each ancestor visited once for both.
WorldPose Transform::worldPose() const {
  const glm::mat4 m = localMatrix();
  const Transform* p = parent();
  if (p == nullptr) return {m, localRotation()};
  const WorldPose above = p->worldPose();
  return {above.toWorld * m, glm::normalize(above.rotation * localRotation())};
}

}  // namespace plat
