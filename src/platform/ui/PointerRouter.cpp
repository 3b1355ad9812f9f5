/*
 * Follows each finger from its down to its up with a Press, which ties the finger's id to the
 * element that got the down. Every later touch finds its Press by that id, checks that the object
 * is still alive and locates it afresh in the canvas trees. What lies under the finger by then
 * does not change the receiver, only the flag saying whether the finger is still over it.
 */
#include "platform/ui/PointerRouter.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/CanvasTree.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/UiSystem.hpp"

namespace plat {

namespace {
GameObject* objectOf(const UiNodeRef& ref) { return ref ? ref.tree->node(ref.node).object : nullptr; }
}  // namespace

void PointerRouter::route(const Input& input, UiSystem& ui) {
  // No finger down and none held: the usual frame in a race has nothing to route.
  if (presses_.empty() && input.touches().empty()) return;
  // A finger missing from this frame's touches loses its Press here, without an up being sent.
  forgetLostFingers(input);
  for (const Touch& touch : input.touches()) {
    switch (touch.phase) {
      case TouchPhase::Began: begin(touch, ui); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: hold(touch, ui); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: end(touch, ui); break;
    }
  }
}

void PointerRouter::begin(const Touch& touch, UiSystem& ui) {
  const UiNodeRef handler = ui.handlerAt(touch.position);
  GameObject* object = objectOf(handler);
  // A touch anywhere but on the focused field ends the typing, even one that hits no element. This
  // happens before the new element gets its down.
  if (InputField* field = ui.focusedField(); field != nullptr && &field->gameObject() != object) ui.unfocus();
  if (object == nullptr) return;
  // Recorded before the down is sent, so the Press exists whatever the handler does. The position
  // is kept because later events report where the press started.
  presses_.push_back({touch.fingerId, object, object->aliveToken(), touch.position});
  handler.tree->sendDown(handler.node, {touch.fingerId, touch.position, touch.position});
}

void PointerRouter::hold(const Touch& touch, UiSystem& ui) {
  for (const Press& p : presses_) {
    if (p.fingerId != touch.fingerId) continue;
    // The token must be read before the object is followed: the pointer may dangle once the object
    // is gone.
    if (!*p.alive) return;
    const UiNodeRef at = ui.locate(*p.object);
    if (!at) return;
    const bool over = objectOf(ui.handlerAt(touch.position)) == p.object;
    at.tree->sendHeld(at.node, {touch.fingerId, touch.position, p.pressPosition}, over);
    // Leaves the loop right after sending, since a handler that changes presses_ could invalidate
    // the iteration.
    return;
  }
}

void PointerRouter::end(const Touch& touch, UiSystem& ui) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.fingerId == touch.fingerId; });
  if (it == presses_.end()) return;
  // Taken out first: the handlers may start new presses of their own.
  const Press press = *it;
  presses_.erase(it);
  if (!*press.alive) return;
  const UiNodeRef at = ui.locate(*press.object);
  if (!at) return;
  // A cancelled touch counts as not over, wherever it was, so a Selectable lets go of the finger
  // without a click.
  const bool over = touch.phase == TouchPhase::Ended && objectOf(ui.handlerAt(touch.position)) == press.object;
  at.tree->sendUp(at.node, {touch.fingerId, touch.position, press.pressPosition}, over);
}

void PointerRouter::forgetLostFingers(const Input& input) {
  presses_.erase(std::remove_if(presses_.begin(), presses_.end(),
                                [&](const Press& p) {
                                  for (const Touch& t : input.touches())
                                    if (t.fingerId == p.fingerId) return false;
                                  return true;
                                }),
                 presses_.end());
}

}  // namespace plat
