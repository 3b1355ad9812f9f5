/*
 * Moves a ring over the controls of the frontmost focus scope and turns key presses into steps of
 * the ring or a press of the control under it. Each readKeys call first gathers the candidates
 * afresh from the frame's controls, and the moves then step through that list, so its plain
 * pointers are used just after they were collected. Between frames the focused control is held
 * weakly and looked up again in the new list.
 */
#include "platform/ui/KeyboardFocus.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiControl.hpp"
#include "platform/ui/UiSystem.hpp"

namespace plat {

namespace {

Rect rectOf(const UiControl& control) {
  const auto* rect = control.gameObject().getComponent<RectTransform>();
  return rect != nullptr ? rect->screenRect() : Rect{};
}

// The object counts as inside itself, so a control on the scope's own object can take the ring.
bool inside(const GameObject& object, const GameObject& scope) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    if (o == &scope) return true;
  return false;
}

// Reading order: rows from the top (centres within a few pixels share a row), then
// left to right.
bool readsBefore(const UiControl* a, const UiControl* b) {
  const Rect ra = rectOf(*a);
  const Rect rb = rectOf(*b);
  const glm::vec2 ca = (ra.min + ra.max) * 0.5f;
  const glm::vec2 cb = (rb.min + rb.max) * 0.5f;
  // y grows upwards, so the larger y is the higher row.
  if (std::abs(ca.y - cb.y) > 8.0f) return ca.y > cb.y;
  return ca.x < cb.x;
}

}  // namespace

void KeyboardFocus::gather(UiSystem& ui, const std::vector<UiControl*>& frontToBack) {
  candidates_.clear();
  const UiControl* scope = nullptr;
  for (UiControl* c : frontToBack)
    if (c->isFocusScope()) {
      scope = c;
      break;
    }
  // scope_ is only compared, never followed, so the old scope may already be gone.
  if (scope != scope_) {
    // Another panel came in front: the ring starts over on it.
    scope_ = scope;
    focused_.reset();
  }
  // Leaves the list empty, and readKeys then takes no key at all.
  if (scope == nullptr) return;
  for (UiControl* c : frontToBack) {
    if (!c->focusable() || !inside(c->gameObject(), scope->gameObject())) continue;
    const Rect r = rectOf(*c);
    // Covered by another element (a panel over it): not for the ring either.
    if (ui.pointerHandlerAt((r.min + r.max) * 0.5f) != &c->gameObject()) continue;
    candidates_.push_back(c);
  }
  // Stable, so that controls with the same centre keep their front-to-back order.
  std::stable_sort(candidates_.begin(), candidates_.end(), readsBefore);
  if (UiControl* f = focused_.get(); f != nullptr && std::find(candidates_.begin(), candidates_.end(), f) == candidates_.end())
    focused_.reset();
}

void KeyboardFocus::move(int step) {
  if (candidates_.empty()) return;
  const auto n = static_cast<int>(candidates_.size());
  const auto at = std::find(candidates_.begin(), candidates_.end(), focused_.get());
  int index = 0;
  // A hidden ring does not resume where it was: a forward step shows it on the first control, a
  // backward one on the last. Adding n keeps the remainder from going negative: with 3 controls, a
  // step of -1 from index 0 gives (0 - 1 + 3) % 3 = 2.
  if (at != candidates_.end() && shown_)
    index = (static_cast<int>(at - candidates_.begin()) + step + n) % n;
  else if (step < 0)
    index = n - 1;
  UiControl* next = candidates_[static_cast<std::size_t>(index)];
  focused_ = next->gameObject().weak(next);
  shown_ = true;
}

void KeyboardFocus::hideOnTouch(const Input& input) {
  if (input.touchCount() > 0) shown_ = false;
}

void KeyboardFocus::readKeys(Input& input, UiSystem& ui, const std::vector<UiControl*>& frontToBack) {
  gather(ui, frontToBack);
  if (candidates_.empty()) return;
  // Tab comes before the check for a text entry, because it must work during typing too.
  if (input.takeKeyPress(Key::Tab)) {
    ui.unfocus();
    move(1);
  }
  // A text entry with the typing keeps the arrows and Enter for itself.
  if (ui.focusedField() != nullptr) return;
  bool forward = false;
  bool back = false;
  // takeKeyPress stands left of the ||, so both keys are taken even when the first was pressed.
  // The other way round, the second press would be left for the key shortcuts.
  for (Key k : {Key::Down, Key::Right}) forward = input.takeKeyPress(k) || forward;
  for (Key k : {Key::Up, Key::Left}) back = input.takeKeyPress(k) || back;
  if (forward) move(1);
  if (back) move(-1);
  // Leaves before Enter is taken, so that a shortcut can still have it. It also ensures that
  // focused_ is not null below.
  if (!ringShown()) return;
  bool press = false;
  for (Key k : {Key::Enter, Key::GamepadA}) press = input.takeKeyPress(k) || press;
  if (press) focused_.get()->activate();
}

// shown_ alone is not enough: the control may have been destroyed, disabled or hidden since the
// last move.
bool KeyboardFocus::ringShown() const {
  const UiControl* f = focused_.get();
  return shown_ && f != nullptr && f->enabled() && f->gameObject().activeInHierarchy();
}

Rect KeyboardFocus::ringRect() const { return ringShown() ? rectOf(*focused_.get()) : Rect{}; }

}  // namespace plat
