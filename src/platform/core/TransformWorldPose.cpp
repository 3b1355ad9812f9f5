#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.hpp"
#include "platform/core/WorldPose.hpp"

namespace plat {

// The same products in the same order as localToWorld and rotation, so the same
// floats, with each ancestor visited once for both.
WorldPose Transform::worldPose() const {
  glm::mat4 m = glm::mat4_cast(localRotation());
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = glm::vec4(localPosition_, 1.0f);
  const Transform* p = parent();
  if (p == nullptr) return {m, localRotation()};
  const WorldPose above = p->worldPose();
  return {above.toWorld * m, glm::normalize(above.rotation * localRotation())};
}

}  // namespace plat
