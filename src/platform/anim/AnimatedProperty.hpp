#pragma once

#include <optional>
#include <string_view>

namespace plat {

// What an animation track drives. The first three are the target object's local
// transform; the interface ones reach an interface element through AnimatedProperties.
enum class AnimatedProperty {
  Position,           // local position (x, y, z)
  Rotation,           // local rotation as Euler degrees (x, y, z), interpolated per angle
  Scale,              // local scale (x, y, z)
  InterfacePosition,  // an interface element's position on its canvas (x, y)
  InterfaceScale,     // an interface element's scale (x, y)
  InterfaceColour,    // an interface element's colour (r, g, b, a)
};

// The names scene files use: "position", "rotation", "scale", "ui.position",
// "ui.scale", "ui.colour".
std::optional<AnimatedProperty> animatedPropertyNamed(std::string_view name);

// How many numbers one value of the property holds.
int valueCountOf(AnimatedProperty property);

bool isInterfaceProperty(AnimatedProperty property);

}  // namespace plat
