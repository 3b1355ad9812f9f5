/*
 * Ties each animated property to its scene-file name, its count of numbers and its kind. Track
 * checking and key reading both take the count from here, so the two agree on a key's size.
 */
#include "platform/anim/AnimatedProperty.hpp"

namespace plat {

std::optional<AnimatedProperty> animatedPropertyNamed(std::string_view name) {
  if (name == "position") return AnimatedProperty::Position;
  if (name == "rotation") return AnimatedProperty::Rotation;
  if (name == "scale") return AnimatedProperty::Scale;
  if (name == "ui.position") return AnimatedProperty::InterfacePosition;
  if (name == "ui.scale") return AnimatedProperty::InterfaceScale;
  if (name == "ui.colour") return AnimatedProperty::InterfaceColour;
  // Names match exactly, case included; the track check reports this empty result as an unknown
  // property.
  return std::nullopt;
}

int valueCountOf(AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::InterfacePosition:
    case AnimatedProperty::InterfaceScale:
      return 2;
    case AnimatedProperty::InterfaceColour:
      return 4;
    // Without a default case, a compiler can warn when a new property is missing here.
    case AnimatedProperty::Position:
    case AnimatedProperty::Rotation:
    case AnimatedProperty::Scale:
      break;
  }
  return 3;
}

bool isInterfaceProperty(AnimatedProperty property) {
  return property == AnimatedProperty::InterfacePosition || property == AnimatedProperty::InterfaceScale ||
         property == AnimatedProperty::InterfaceColour;
}

}  // namespace plat
