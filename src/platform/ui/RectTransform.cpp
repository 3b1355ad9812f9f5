#include "platform/ui/RectTransform.hpp"

#include "platform/core/GameObject.hpp"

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

void RectTransform::setAnimatedValue(AnimatedProperty property, const glm::vec4& value) {
  if (property == AnimatedProperty::InterfacePosition) {
    anchoredPosition = {value.x, value.y};
  } else {
    const glm::vec3 old = transform().localScale();
    transform().setLocalScale({value.x, value.y, old.z});
  }
}

}  // namespace plat
