#include "platform/ads/HouseAdSkipControl.hpp"

#include "platform/core/Engine.hpp"

namespace plat {

void HouseAdSkipControl::pointerUp(const PointerEvent& /*event*/, bool over) {
  if (over) engine().houseAd().skip();
}

}  // namespace plat
