#include "platform/render/components/Camera.hpp"

#include "platform/core/Engine.hpp"

namespace plat {

void Camera::onEnable() { engine().renderables().add(*this); }
void Camera::onDisable() { engine().renderables().remove(*this); }

}  // namespace plat
