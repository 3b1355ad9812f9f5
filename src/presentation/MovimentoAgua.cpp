/*
 * Saves the sprite's drawn size in start, takes a triangle wave off its height each frame and
 * restores it in onDisable.
 */
#include "presentation/MovimentoAgua.hpp"

#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/components/SpriteRenderer.hpp"

namespace presentation {

void MovimentoAgua::start() {
  sprite_ = gameObject().getComponent<plat::SpriteRenderer>();
  if (sprite_ != nullptr) {
    savedOffset = sprite_->drawnSize();
    saved_ = true;
  }
}

void MovimentoAgua::update() {
  plat::SpriteRenderer* sprite = sprite_;
  if (sprite == nullptr || !saved_) return;
  const double u = engine().time().timeAsDouble() * scrollSpeed;
  // Wraps u into 0 to 2, negative u included; s then rises to 1 at r = 1 and falls again. For
  // example, u = 3.5 gives r = 1.5 and s = 0.5.
  const double r = u - 2.0 * std::floor(u / 2.0);
  const float s = static_cast<float>(1.0 - std::abs(r - 1.0));
  sprite->setDrawnSize({savedOffset.x, savedOffset.y - s});
}

void MovimentoAgua::onDisable() {
  if (!saved_) return;
  // Looked up again: when the object goes, its sprite may already have gone.
  if (auto* sprite = gameObject().getComponent<plat::SpriteRenderer>()) sprite->setDrawnSize(savedOffset);
}

}  // namespace presentation
