/*
 * Computes an element's placement from its parent's and reports layout changes to the interface.
 * The setters and the scale watcher both end in changed(), which counts the change and passes it
 * on once a canvas tree has laid the element out.
 */
#include "platform/ui/RectTransform.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ui/UiSystem.hpp"

namespace plat {

// For a parent of 200 by 100 units from (0, 0), both anchors and the pivot at 0.5, sizeDelta (40,
// 20) and anchoredPosition (10, 0): low and high are (100, 50), the pivot lands at (110, 50), and
// local runs from (-20, -10) to (20, 10).
Placement RectTransform::place(const Placement& parent, glm::vec2 localScale) const {
  const glm::vec2 parentSize = parent.local.size();
  const glm::vec2 low = parent.local.min + anchorMin_ * parentSize;
  const glm::vec2 high = parent.local.min + anchorMax_ * parentSize;
  const glm::vec2 size = high - low + sizeDelta_;
  const glm::vec2 pivotInParent = low + (high - low) * pivot_ + anchoredPosition_;
  Placement p;
  p.origin = parent.origin + parent.scale * pivotInParent;
  // The local scale enters here but not in the origin, so the pivot stays put while the element
  // grows around it.
  p.scale = parent.scale * localScale;
  p.local = {-pivot_ * size, (glm::vec2(1.0f) - pivot_) * size};
  return p;
}

RectTransform::~RectTransform() {
  // Another watcher may have taken the place since; that one must stay registered.
  if (transform().scaleWatcher() == this) transform().watchScale(nullptr);
}

void RectTransform::changeTo(glm::vec2& field, glm::vec2 v) {
  field = v;
  changed();
}

void RectTransform::localScaleChanged() { changed(); }

void RectTransform::changed() {
  ++revision_;
  if (laidOutBy_ != nullptr) engine().ui().layoutChanged({laidOutBy_, laidOutAt_, this});
}

void RectTransform::setAnimatedValue(AnimatedProperty property, const glm::vec4& value) {
  if (property == AnimatedProperty::InterfacePosition) {
    setAnchoredPosition({value.x, value.y});
  } else {
    // The track gives only x and y, so z keeps its value.
    const glm::vec3 old = transform().localScale();
    transform().setLocalScale({value.x, value.y, old.z});
  }
}

}  // namespace plat
