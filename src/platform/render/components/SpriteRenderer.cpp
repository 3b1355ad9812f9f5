/*
 * Keeps the sprite in the engine's list of renderables for as long as it is enabled.
 */
#include "platform/render/components/SpriteRenderer.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/render/components/RenderRegistry.hpp"

namespace plat {

void SpriteRenderer::onEnable() { engine().renderables().add(*this); }
void SpriteRenderer::onDisable() { engine().renderables().remove(*this); }

}  // namespace plat
