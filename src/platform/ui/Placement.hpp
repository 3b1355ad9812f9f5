#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "platform/ui/Rect.hpp"

namespace plat {

// Where an interface element sits: its rectangle in its own units (relative to its
// pivot) and the mapping of those units to screen pixels. Children lay out in their
// parent's own units; scales multiply down the hierarchy.
struct Placement {
  glm::vec2 origin{0.0f};  // the pivot, in pixels
  glm::vec2 scale{1.0f};   // pixels per unit along x and y
  Rect local;

  Rect screenRect() const {
    const glm::vec2 a = origin + scale * local.min;
    const glm::vec2 b = origin + scale * local.max;
    return {glm::min(a, b), glm::max(a, b)};
  }
  float pixelsPerUnit() const { return glm::abs(scale.y); }
};

}  // namespace plat
