#pragma once

#include <cstdint>
#include <limits>

namespace plat {

// Names a body or a collider of a PhysicsWorld. A handle whose body or collider
// has been removed goes stale: the world ignores it instead of reaching whatever
// now occupies the same slot.
template <typename Tag>
struct PhysicsHandle {
  static constexpr std::uint32_t kNoIndex = std::numeric_limits<std::uint32_t>::max();

  std::uint32_t index = kNoIndex;
  std::uint32_t generation = 0;

  bool valid() const { return index != kNoIndex; }
  friend bool operator==(PhysicsHandle, PhysicsHandle) = default;
};

struct BodyTag;
struct ColliderTag;
using BodyId = PhysicsHandle<BodyTag>;
using ColliderId = PhysicsHandle<ColliderTag>;

}  // namespace plat
