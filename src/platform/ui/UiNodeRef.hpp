#pragma once

#include <cstdint>

#include "platform/ui/Rect.hpp"

namespace plat {

class CanvasTree;

// An element of a canvas, as the latest interface pass saw it.
struct UiNodeRef {
  CanvasTree* tree = nullptr;
  std::int32_t node = -1;

  explicit operator bool() const { return tree != nullptr && node >= 0; }
};

// A raycast target's rectangle, in draw order.
struct RaycastEntry {
  Rect rect;
  UiNodeRef element;
};

}  // namespace plat
