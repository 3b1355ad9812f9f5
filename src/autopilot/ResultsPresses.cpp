/*
 * Clicks through the results screen, closing hints before pressing continue, and holds off while a
 * video is showing.
 */
#include "autopilot/ResultsPresses.hpp"

#include <optional>

#include "autopilot/TapSpot.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ads/HouseAd.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/core/GameObject.hpp"

namespace autopilot {

void ResultsPresses::beforeFrame(plat::Engine& engine) {
  ++framesSinceChange_;
  const bool watching = engine.houseAd().showing();
  if (!fingers_.busy() && !watching && framesSinceChange_ >= kFramesToLook) {
    plat::World& world = engine.world();
    std::optional<glm::vec2> spot;
    // The first hint that can take a tap wins; continue is tried only when none can.
    for (const char* hint : {"Canvas/DicaR14Um/OK", "Canvas/DicaR14Dois/OK", "Canvas/DicaR4/OK"})
      if (!spot) spot = tapSpotOf(engine, world.findByPath(hint));
    const bool hint = spot.has_value();
    if (!hint) spot = tapSpotOf(engine, world.findByPath("Canvas/Continuar"));
    if (spot) {
      fingers_.tap(*spot);
      // Closing a hint is not counted, so callers see presses of continue only.
      if (!hint) ++presses_;
      // Restarts the wait before the next tap.
      framesSinceChange_ = 0;
    }
  }
  fingers_.touch(engine.input());
}

}  // namespace autopilot
