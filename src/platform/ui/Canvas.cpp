#include "platform/ui/Canvas.hpp"

#include <cmath>

#include "platform/core/Engine.hpp"

namespace plat {

float Canvas::scaleFactor(glm::vec2 screenSize) const {
  if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
    return 1.0f;
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  const float factor = std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
  return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

void Canvas::onEnable() { engine().ui().addCanvas(*this); }

void Canvas::onDisable() { engine().ui().removeCanvas(*this); }

}  // namespace plat
