#include "platform/anim/Animator.hpp"

#include <algorithm>

#include "platform/anim/AnimationSystem.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/GameObject.hpp"

namespace plat {

namespace {
const std::string kNoState;
}

Animator::~Animator() {
  if (system_ != nullptr) system_->remove(*this);
}

void Animator::setController(AnimatorController controller) {
  controller_ = std::move(controller);
  if (controller_.defaultState >= controller_.states.size()) controller_.defaultState = 0;
  bindings_.assign(controller_.states.size(), ClipBinding{});
  triggersSet_.assign(controller_.triggers.size(), 0);
  bound_ = false;
  if (!controller_.states.empty()) enter(controller_.defaultState);
}

void Animator::setTrigger(std::string_view trigger) {
  if (auto t = controller_.triggerNamed(trigger)) {
    triggersSet_[*t] = 1;
    setAtRest(false);
  }
}

void Animator::resetTrigger(std::string_view trigger) {
  if (auto t = controller_.triggerNamed(trigger)) triggersSet_[*t] = 0;
}

bool Animator::isTriggerSet(std::string_view trigger) const {
  const auto t = controller_.triggerNamed(trigger);
  return t && triggersSet_[*t] != 0;
}

const std::string& Animator::currentState() const {
  return controller_.states.empty() ? kNoState : controller_.states[current_].name;
}

float Animator::normalizedTime() const {
  if (controller_.states.empty()) return 0.0f;
  const auto& clip = controller_.states[current_].clip;
  return clip ? static_cast<float>(playback_.normalizedTime(*clip)) : 0.0f;
}

bool Animator::play(std::string_view state) {
  const auto s = controller_.stateNamed(state);
  if (!s) return false;
  enter(*s);
  return true;
}

void Animator::enter(std::size_t state) {
  current_ = state;
  playback_.start();
  playback_.setSpeed(controller_.states[state].speed);
  setAtRest(false);
  ++generation_;
}

void Animator::bindAll() {
  for (std::size_t i = 0; i < controller_.states.size(); ++i)
    if (controller_.states[i].clip) bindings_[i].bind(*controller_.states[i].clip, gameObject());
  bound_ = true;
}

void Animator::takeTransition() {
  for (const auto& t : controller_.transitions) {
    if (triggersSet_[t.trigger] == 0 || (t.from && *t.from != current_)) continue;
    triggersSet_[t.trigger] = 0;
    enter(t.to);
    return;
  }
}

void Animator::evaluate(const Time& time) {
  if (controller_.states.empty()) {
    setAtRest(true);
    return;
  }
  if (!bound_) bindAll();
  const std::uint32_t entered = generation_;
  takeTransition();
  const auto& clip = controller_.states[current_].clip;
  if (!clip || !playback_.playing()) {
    // Nothing plays and no state was entered this frame, so no waiting trigger can
    // be taken: every frame would be this one until a trigger is set or a state
    // entered, which wake the machine.
    setAtRest(generation_ == entered);
    return;
  }
  const double dt = unscaledTime ? std::min(time.unscaledDeltaTime(), Time::kMaximumDeltaTime) : time.deltaTime();
  ClipBinding& binding = bindings_[current_];
  const ClipPlayback::Step step = playback_.advance(*clip, dt);
  binding.pose(*clip, playback_.sampleTime(*clip));
  const std::uint32_t generation = generation_;
  const bool uninterrupted = ClipPlayback::forEachEventDue(*clip, step, [&](const AnimationEvent& e) {
    binding.fire(*clip, e);
    return generation_ == generation && system_ != nullptr;
  });
  // A one-shot state that has played out hands over to the default state, which
  // takes its first pose at once; the default state itself holds its end.
  if (uninterrupted && !playback_.playing() && current_ != controller_.defaultState) {
    enter(controller_.defaultState);
    const auto& next = controller_.states[current_].clip;
    if (next) bindings_[current_].pose(*next, 0.0);
  }
}

void Animator::onEnable() {
  // Bound as the scene comes alive, not in the frame a state first plays: binding
  // looks its targets up by name and fills its tables.
  if (!bound_) bindAll();
  system_ = &engine().animation();
  system_->add(*this);
}

void Animator::onDisable() {
  if (system_ != nullptr) system_->remove(*this);
  system_ = nullptr;
}

}  // namespace plat
