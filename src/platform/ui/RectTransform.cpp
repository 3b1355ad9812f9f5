#include "platform/ui/RectTransform.hpp"

namespace plat {

Placement RectTransform::place(const Placement& parent, glm::vec2 localScale) const {
  const glm::vec2 parentSize = parent.local.size();
  const glm::vec2 low = parent.local.min + anchorMin * parentSize;
  const glm::vec2 high = parent.local.min + anchorMax * parentSize;
  const glm::vec2 size = high - low + sizeDelta;
  const glm::vec2 pivotInParent = low + (high - low) * pivot + anchoredPosition;
  Placement p;
  p.origin = parent.origin + parent.scale * pivotInParent;
  p.scale = parent.scale * localScale;
  p.local = {-pivot * size, (glm::vec2(1.0f) - pivot) * size};
  return p;
}

}  // namespace plat
