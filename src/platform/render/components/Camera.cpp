/*
 * Keeps the camera in the engine's list of renderables for as long as it is enabled.
 */
#include "platform/render/components/Camera.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/render/components/RenderRegistry.hpp"

namespace plat {

void Camera::onEnable() { engine().renderables().add(*this); }
void Camera::onDisable() { engine().renderables().remove(*this); }

}  // namespace plat
