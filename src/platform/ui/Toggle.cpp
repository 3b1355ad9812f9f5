/*
 * Stores the new state before running the handlers; the checkmark follows at the next syncVisuals.
 */
#include "platform/ui/Toggle.hpp"

namespace plat {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.invoke();
}

void Toggle::syncVisuals() {
  Selectable::syncVisuals();
  if (graphic != nullptr) graphic->setShown(isOn_);
}

}  // namespace plat
