#include "race/VirarAviao.hpp"

#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "state/GameState.hpp"

namespace race {

void VirarAviao::DecidirSwipe(glm::vec2 fim) const {
  auto& s = state::shared();
  const float dx = fim.x - touchOrigin.x;
  const float dy = fim.y - touchOrigin.y;
  if (s.Inicio.inverterS) {
    if (std::abs(dx) < std::abs(dy)) s.AviaoMovimento.mov = dy > 0.0f ? -1.0f : 1.0f;
  } else {
    if (std::abs(dx) > std::abs(dy)) s.AviaoMovimento.mov = dx > 0.0f ? 1.0f : -1.0f;
  }
}

void VirarAviao::onPointerDown(const plat::PointerEvent&) { state::shared().VirarAviao.inclinando = true; }

void VirarAviao::onPointerUp(const plat::PointerEvent& event) {
  state::shared().VirarAviao.inclinando = false;
  const plat::Input& input = engine().input();
  if (input.touchCount() == 0) return;
  // The swipe ends where the finger that lifts from the control is. With one finger
  // that is touch 0; with a thumb holding the pitch control as well, touch 0 would be
  // that thumb, and every swipe would be read from it.
  for (const plat::Touch& t : input.touches()) {
    if (t.fingerId == event.fingerId) {
      DecidirSwipe(t.position);
      return;
    }
  }
  DecidirSwipe(input.touch(0).position);
}

void VirarAviao::lateUpdate() {
  const plat::Input& input = engine().input();
  // On a desktop or with a gamepad, the arrow keys, A/D and the shoulder buttons ask
  // for a lane as a swipe towards that side would.
  if (input.keyPressed(plat::Key::Right) || input.keyPressed(plat::Key::D) ||
      input.keyPressed(plat::Key::GamepadRightShoulder))
    state::shared().AviaoMovimento.mov = 1.0f;
  if (input.keyPressed(plat::Key::Left) || input.keyPressed(plat::Key::A) ||
      input.keyPressed(plat::Key::GamepadLeftShoulder))
    state::shared().AviaoMovimento.mov = -1.0f;
  if (input.touchCount() == 0 || !state::shared().VirarAviao.inclinando) return;
  for (int i = 0; i < input.touchCount(); ++i) {
    const plat::Touch& t = input.touch(i);
    if (t.phase == plat::TouchPhase::Began) {
      myTouch = t;
      touchOrigin = t.position;
    } else if (t.phase == plat::TouchPhase::Ended) {
      DecidirSwipe(t.position);
    }
  }
}

}  // namespace race
