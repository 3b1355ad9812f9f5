#pragma once

#include "platform/physics/Collider.hpp"

namespace plat {

// A capsule; `direction` is the object's axis it runs along (0 x, 1 y, 2 z) and
// `height` runs from tip to tip.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  std::int32_t direction = 1;

 protected:
  ColliderShape shape() const override;
};

}  // namespace plat
