/*
 * Passes a finger lifted over the control on to the ad as a skip.
 */
#include "platform/ads/HouseAdSkipControl.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/ads/HouseAd.hpp"

namespace plat {

void HouseAdSkipControl::pointerUp(const PointerEvent& /*event*/, bool over) {
  if (over) engine().houseAd().skip();
}

}  // namespace plat
