/*
 * Turns a control into a screen point to press, or into nothing when it is missing, inactive or
 * without a rectangle.
 */
#include "autopilot/TapSpot.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"

namespace autopilot {

std::optional<glm::vec2> tapSpotOf(plat::Engine& engine, plat::GameObject* control) {
  if (control == nullptr || !control->activeInHierarchy()) return std::nullopt;
  const auto* rect = control->getComponent<plat::RectTransform>();
  if (rect == nullptr) return std::nullopt;
  const plat::Rect r = rect->screenRect();
  const glm::vec2 middle = (r.min + r.max) * 0.5f;
  // The hit test must return this very control; another handler there, or none, gives no spot.
  if (engine.ui().pointerHandlerAt(middle) != control) return std::nullopt;
  return middle;
}

}  // namespace autopilot
