#include "platform/ui/Canvas.hpp"

#include <cmath>
#include <cstring>

#include "platform/engine/Engine.hpp"
#include "platform/ui/UiSystem.hpp"

namespace plat {

float Canvas::scaleFactor(glm::vec2 screenSize) const {
  const ScaleInputs in{screenSize, referenceResolution, matchWidthOrHeight};
  if (scaleFactor_ == 0.0f || std::memcmp(&in, &scaleInputs_, sizeof in) != 0) {
    scaleInputs_ = in;
    scaleFactor_ = workOutScaleFactor(in);
  }
  return scaleFactor_;
}

float Canvas::workOutScaleFactor(const ScaleInputs& in) {
  const glm::vec2 screen = in.screenSize;
  const glm::vec2 reference = in.referenceResolution;
  if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  const float factor = std::exp2(logWidth + (logHeight - logWidth) * in.matchWidthOrHeight);
  return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

void Canvas::onEnable() { engine().ui().addCanvas(*this); }

void Canvas::onDisable() { engine().ui().removeCanvas(*this); }

}  // namespace plat
