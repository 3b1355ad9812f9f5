#pragma once

#include "platform/ui/UiControl.hpp"

namespace plat {

// The house ad's skip control: a finger lifted on it skips the ad, once the ad
// allows skipping (HouseAd::skip decides).
class HouseAdSkipControl : public UiControl {
 public:
  bool receivesPointer() const override { return true; }
  std::uint8_t frameCalls() const override { return 0; }
  void pointerUp(const PointerEvent& event, bool over) override;
};

}  // namespace plat
