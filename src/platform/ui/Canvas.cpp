/*
 * Works out a canvas's pixels per unit when its inputs change, and registers the canvas with the
 * UI system while it is enabled.
 */
#include "platform/ui/Canvas.hpp"

#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/ui/UiSystem.hpp"

namespace plat {

void Canvas::workOutScaleFactor(const ScaleInputs& in) const {
  scaleInputs_ = in;
  const glm::vec2 screen = in.screenSize;
  const glm::vec2 reference = in.referenceResolution;
  if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
    scaleFactor_ = 1.0f;
    return;
  }
  // Screen 2560x720 against reference 1280x720 gives logs 1 and 0, so a match of 0.5 gives 2^0.5,
  // about 1.41.
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  const float factor = std::exp2(logWidth + (logHeight - logWidth) * in.matchWidthOrHeight);
  scaleFactor_ = std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

void Canvas::onEnable() { engine().ui().addCanvas(*this); }

void Canvas::onDisable() { engine().ui().removeCanvas(*this); }

}  // namespace plat
