#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/ColliderDesc.hpp"
#include "platform/physics/PhysicsScene.hpp"

namespace plat {

namespace {
glm::vec3 lossyScale(const Transform& t) {
  const glm::mat4 m = t.localToWorld();
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}
}  // namespace

PhysicsScene& Collider::scene() const { return engine().physics(); }

// A collider that starts switched off is built (and left off) as its object wakes,
// so that switching it on mid-race only puts it in the broadphase.
void Collider::awake() {
  if (!enabled()) scene().prepare(*this);
}
void Collider::onEnable() { scene().enable(*this); }
void Collider::onDisable() { scene().disable(*this); }
void Collider::onDestroy() { scene().remove(*this); }

ColliderShape BoxCollider::shape() const {
  const glm::vec3 s = lossyScale(transform());
  return BoxShape{glm::abs(size * s) * 0.5f};
}

ColliderShape CapsuleCollider::shape() const {
  const glm::vec3 s = glm::abs(lossyScale(transform()));
  const int axis = std::clamp(direction, 0, 2);
  const float along = s[axis];
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  return CapsuleShape{radius * across, height * along, static_cast<CapsuleAxis>(axis)};
}

}  // namespace plat
