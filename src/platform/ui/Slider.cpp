/*
 * Keeps a value inside a range and stretches the fill to match. The range setters ignore
 * infinities and NaN, and pass the value through setValue again: with the value at 0.8, lowering
 * the maximum to 0.5 makes it 0.5.
 */
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

namespace plat {

void Slider::setMinValue(float v) {
  if (!std::isfinite(v)) return;
  minValue_ = v;
  setValue(value_);
}

void Slider::setMaxValue(float v) {
  if (!std::isfinite(v)) return;
  maxValue_ = v;
  setValue(value_);
}

void Slider::setValue(float v) {
  // The limits may be reversed, and std::clamp needs them in order.
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  value_ = std::isnan(v) ? low : std::clamp(v, low, high);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue_ == minValue_) return 0.0f;
  return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::syncVisuals() {
  if (fillRect == nullptr) return;
  fillRect->setAnchorMin(glm::vec2(0.0f));
  fillRect->setAnchorMax(glm::vec2(normalizedValue(), 1.0f));
}

}  // namespace plat
