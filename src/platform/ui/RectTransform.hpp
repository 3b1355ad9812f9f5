#pragma once

#include <cstdint>
#include <cstring>

#include <glm/vec2.hpp>

#include "platform/anim/AnimatedProperties.hpp"
#include "platform/anim/AnimatedProperty.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/ScaleWatcher.hpp"
#include "platform/ui/Placement.hpp"
#include "platform/ui/Rect.hpp"

namespace plat {

class CanvasTree;

// The layout of an interface element inside its parent's rectangle, in the
// canvas's units. The anchors are fractions of the parent's rectangle; the pivot is
// a fraction of this one. anchoredPosition places the pivot relative to the point
// the anchors give for it; sizeDelta is what the element adds to the distance
// between its anchors (its whole size when both anchors coincide). The object's
// local scale (x, y) scales the element about its pivot, children included; its
// local position and rotation are not used. An object under a canvas without a
// RectTransform takes its parent's rectangle.
//
// The five values are set through the setters, which count every change in
// revision(), as are the local scale's changes while the element is laid out (it
// watches its transform's scale): an interface pass compares that count instead of
// the values themselves, and hears of each change (see UiSystem::layoutChanged) to
// place again only the elements that changed.
class RectTransform : public Component, public AnimatedProperties, public ScaleWatcher {
 public:
  ~RectTransform() override;

  const glm::vec2& anchorMin() const { return anchorMin_; }
  const glm::vec2& anchorMax() const { return anchorMax_; }
  const glm::vec2& pivot() const { return pivot_; }
  const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
  const glm::vec2& sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(glm::vec2 v) { change(anchorMin_, v); }
  void setAnchorMax(glm::vec2 v) { change(anchorMax_, v); }
  // Both anchors at once, for an element pinned to one point of its parent.
  void setAnchors(glm::vec2 v) {
    setAnchorMin(v);
    setAnchorMax(v);
  }
  void setPivot(glm::vec2 v) { change(pivot_, v); }
  void setAnchoredPosition(glm::vec2 v) { change(anchoredPosition_, v); }
  void setSizeDelta(glm::vec2 v) { change(sizeDelta_, v); }
  // Counts the changes of these five and of the local scale; each is also reported to
  // the interface (see UiSystem::layoutChanged).
  std::uint64_t revision() const { return revision_; }
  void localScaleChanged() override;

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
  // Bit for bit, as the layout would see it: writing the same value is no change.
  void change(glm::vec2& field, glm::vec2 v) {
    if (std::memcmp(&field, &v, sizeof v) != 0) changeTo(field, v);
  }
  void changeTo(glm::vec2& field, glm::vec2 v);
  void changed();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f};
  std::uint64_t revision_ = 0;
  Placement placement_;
  // The canvas tree that last laid this element out, and its place there: what the
  // interface is told of a change (compared, never followed: the tree may be gone).
  const CanvasTree* laidOutBy_ = nullptr;
  std::uint32_t laidOutAt_ = 0;
};

}  // namespace plat
