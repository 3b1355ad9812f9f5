/*
 * Turns finger events and key presses into clicks and keeps the pressed look. Fingers are counted
 * from down to up, and syncVisuals later copies the resulting state colour to the target graphic.
 */
#include "platform/ui/Selectable.hpp"

#include "platform/audio/AudioSource.hpp"

namespace plat {

const glm::vec4& Selectable::stateColour() const {
  if (!interactable_) return colours_.disabled;
  return showPressed_ ? colours_.pressed : colours_.normal;
}

void Selectable::pointerDown(const PointerEvent& /*event*/) {
  ++fingers_;
  showPressed_ = true;
}

void Selectable::pointerHeld(const PointerEvent& /*event*/, bool over) { showPressed_ = over; }

void Selectable::pointerUp(const PointerEvent& /*event*/, bool over) {
  // A control disabled while held forgot its fingers; their lifting is not a click.
  if (fingers_ == 0) return;
  // With two fingers on the control, the first to lift over it already clicks, but only the last
  // one to lift clears the count and the pressed look.
  if (--fingers_ == 0) showPressed_ = false;
  if (over && interactable_) {
    if (clickSound != nullptr) clickSound->play();
    click();
  }
}

void Selectable::activate() {
  if (!interactable_) return;
  if (clickSound != nullptr) clickSound->play();
  click();
}

void Selectable::syncVisuals() {
  if (targetGraphic != nullptr) targetGraphic->setTint(stateColour());
}

// Clearing the count makes pointerUp ignore fingers still down from before.
void Selectable::onDisable() {
  fingers_ = 0;
  showPressed_ = false;
}

}  // namespace plat
