#pragma once

#include "platform/physics/Collider.hpp"

namespace plat {

// A box volume; `size` is its full extent along the object's axes, scaled with it.
class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};

 protected:
  ColliderShape shape() const override;
};

}  // namespace plat
