#pragma once

#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiControl.hpp"

namespace plat {

// A bar that shows a value between minValue and maxValue (a progress bar): the value
// is kept inside the range, and fillRect is stretched from the left edge of its
// parent to the value's fraction of it. It does not take fingers.
class Slider : public UiControl {
 public:
  RectTransform* fillRect = nullptr;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  float value() const { return value_; }
  void setMinValue(float v);
  void setMaxValue(float v);
  void setValue(float v);
  // Where the value lies in the range, 0 to 1.
  float normalizedValue() const;

  void syncVisuals() override;
  std::uint8_t frameCalls() const override { return kSyncVisualsCall; }

 private:
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
};

}  // namespace plat
