#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/anim/AnimatedProperties.hpp"
#include "platform/anim/AnimatedProperty.hpp"
#include "platform/core/Component.hpp"
#include "platform/ui/Placement.hpp"
#include "platform/ui/UiDrawItem.hpp"

namespace plat {

// Something an interface element draws: an image or a text. It is drawn while it is
// enabled and its object active. A raycast target catches the fingers that come
// down on it, so that the element (or the nearest ancestor that handles pointers)
// receives them, and nothing below it does.
class Graphic : public Component, public AnimatedProperties {
 public:
  glm::vec4 colour{1.0f};
  bool raycastTarget() const { return raycastTarget_; }
  // Counted by the interface (see UiSystem::raycastChanged).
  void setRaycastTarget(bool catches);

  // Set by a control: its state's tint (multiplies colour), and whether a toggle's
  // checkmark shows.
  void setTint(const glm::vec4& tint) { tint_ = tint; }
  void setShown(bool shown) { shown_ = shown; }
  bool shown() const { return shown_; }

  glm::vec4 drawnColour() const { return colour * tint_; }

  // Animation tracks of "ui.colour" set the colour.
  bool drives(AnimatedProperty property) const override { return property == AnimatedProperty::InterfaceColour; }
  void setAnimatedValue(AnimatedProperty, const glm::vec4& value) override { colour = value; }

  virtual void appendDrawItems(const Placement& placement, std::vector<UiDrawItem>& out) const = 0;

 protected:
  Graphic() = default;

 private:
  glm::vec4 tint_{1.0f};
  bool shown_ = true;
  bool raycastTarget_ = true;
};

}  // namespace plat
