/*
 * Changes a graphic's raycast flag and tells the interface only when the value really differs,
 * which spares the canvas trees from comparing their flags for nothing.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/ui/UiSystem.hpp"

namespace plat {

void Graphic::setRaycastTarget(bool catches) {
  if (catches == raycastTarget_) return;
  raycastTarget_ = catches;
  engine().ui().raycastChanged();
}

}  // namespace plat
