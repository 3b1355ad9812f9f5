#pragma once

namespace plat {

class ComponentRegistry;

// The interface model's component types and their scene-file fields:
// Canvas, RectTransform, Text, Image, Button, Toggle, InputField, Slider, AxisControl.
void registerUiComponents(ComponentRegistry& registry);

}  // namespace plat
