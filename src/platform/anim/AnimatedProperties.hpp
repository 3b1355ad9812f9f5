#pragma once

#include <glm/vec4.hpp>

#include "platform/anim/AnimatedProperty.hpp"

namespace plat {

// The hook through which animation tracks drive an interface element. An interface
// component (the element's rect, its graphic) implements it for the properties it
// owns; a track of "ui.colour" on "Canvas/Title" writes to the first component of
// that object whose drives() accepts InterfaceColour. Values arrive with the
// property's count of numbers used (see valueCountOf) and the rest zero.
class AnimatedProperties {
 public:
  virtual bool drives(AnimatedProperty property) const = 0;
  virtual void setAnimatedValue(AnimatedProperty property, const glm::vec4& value) = 0;

 protected:
  AnimatedProperties() = default;
  AnimatedProperties(const AnimatedProperties&) = default;
  AnimatedProperties& operator=(const AnimatedProperties&) = default;
  ~AnimatedProperties() = default;
};

}  // namespace plat
