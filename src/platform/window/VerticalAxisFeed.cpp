/*
 * Key and stick events just store state here; apply turns that state into one axis value per
 * frame, with held keys overriding the stick.
 */
#include "platform/window/VerticalAxisFeed.hpp"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.hpp"

namespace plat {

void VerticalAxisFeed::key(Key key, bool down) {
  switch (key) {
    case Key::Up: up_[0] = down; break;
    case Key::W: up_[1] = down; break;
    case Key::Down: down_[0] = down; break;
    case Key::S: down_[1] = down; break;
    default: break;
  }
}

void VerticalAxisFeed::stick(int raw) {
  // SDL's up is negative, so the sign flips; raw -32768 gives slightly more than 1, which the
  // clamp below cuts back.
  const float v = -static_cast<float>(raw) / 32767.0f;
  stick_ = std::abs(v) < kDeadZone ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

float VerticalAxisFeed::value() const {
  const float keys = ((up_[0] || up_[1]) ? 1.0f : 0.0f) - ((down_[0] || down_[1]) ? 1.0f : 0.0f);
  const bool anyKey = up_[0] || up_[1] || down_[0] || down_[1];
  return anyKey ? keys : stick_;
}

void VerticalAxisFeed::apply(Input& input) {
  const bool active = up_[0] || up_[1] || down_[0] || down_[1] || stick_ != 0.0f;
  // feeding_ still holds the previous call's state, so the first frame at rest writes one final 0.
  if (active || feeding_) input.setAxis(kAxis, value());
  feeding_ = active;
}

}  // namespace plat
