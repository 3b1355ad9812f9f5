#pragma once

#include <variant>

#include "platform/physics/BoxShape.hpp"
#include "platform/physics/CapsuleShape.hpp"
#include "platform/physics/Pose.hpp"

namespace plat {

// A class rather than an alias so that the colliders' headers can declare it ahead
// and leave <variant> and the pose's quaternion to the files that look inside.
struct ColliderShape : std::variant<BoxShape, CapsuleShape> {
  using Alternatives = std::variant<BoxShape, CapsuleShape>;
  using Alternatives::Alternatives;
};

// What a collider is. A solid collider on a body pushes against other solids;
// a trigger collider only reports what enters and leaves it.
struct ColliderDesc {
  ColliderShape shape = BoxShape{};
  Pose local;  // offset and rotation relative to the body, or to the standalone volume's world pose
  bool isTrigger = false;
  bool enabled = true;
};

}  // namespace plat
