#pragma once

#include <glm/vec2.hpp>

#include "platform/anim/AnimatedProperties.hpp"
#include "platform/anim/AnimatedProperty.hpp"
#include "platform/core/Component.hpp"
#include "platform/ui/Placement.hpp"
#include "platform/ui/Rect.hpp"

namespace plat {

// The layout of an interface element inside its parent's rectangle, in the
// canvas's units. The anchors are fractions of the parent's rectangle; the pivot is
// a fraction of this one. anchoredPosition places the pivot relative to the point
// the anchors give for it; sizeDelta is what the element adds to the distance
// between its anchors (its whole size when both anchors coincide). The object's
// local scale (x, y) scales the element about its pivot, children included; its
// local position and rotation are not used. An object under a canvas without a
// RectTransform takes its parent's rectangle.
class RectTransform : public Component, public AnimatedProperties {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  // Animation tracks of "ui.position" move the anchored position; "ui.scale" sets the
  // object's local scale, which scales the element and its children about the pivot.
  bool drives(AnimatedProperty property) const override {
    return property == AnimatedProperty::InterfacePosition || property == AnimatedProperty::InterfaceScale;
  }
  void setAnimatedValue(AnimatedProperty property, const glm::vec4& value) override;

  // Where this element goes inside the parent's placement, at this local scale.
  Placement place(const Placement& parent, glm::vec2 localScale) const;

  // As resolved by the latest interface pass.
  Rect screenRect() const { return placement_.screenRect(); }
  float pixelsPerUnit() const { return placement_.pixelsPerUnit(); }

 private:
  friend class CanvasTree;
  Placement placement_;
};

}  // namespace plat
