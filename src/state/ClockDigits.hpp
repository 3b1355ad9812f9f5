#pragma once

#include <cstdint>

namespace state {

// The clock rolls its milliseconds over only once they have passed 998, so for a
// frame they can read 999.x or more; what the player sees stays three digits while
// the clock itself keeps its exact count.
inline std::int32_t shownMilliseconds(float mil) {
  const auto whole = static_cast<std::int32_t>(mil);
  return whole > 999 ? 999 : whole;
}

}  // namespace state
