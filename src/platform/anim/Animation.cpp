#include "platform/anim/Animation.hpp"

#include <algorithm>

#include "platform/anim/AnimationSystem.hpp"
#include "platform/app/Log.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/GameObject.hpp"

namespace plat {

Animation::~Animation() {
  if (system_ != nullptr) system_->remove(*this);
}

void Animation::setClips(std::vector<AnimationClip> clips) {
  clips_ = std::move(clips);
  states_.clear();
  states_.reserve(clips_.size());
  for (const auto& c : clips_) states_.emplace_back(c);
  current_ = nullptr;
  bound_ = false;
  ++generation_;
}

void Animation::play() {
  if (clips_.empty()) return;
  play(clip.empty() ? std::string_view(clips_.front().name) : std::string_view(clip));
}

bool Animation::play(std::string_view clipName) {
  AnimationState* s = state(clipName);
  if (s == nullptr) {
    log::error("animation on " + gameObject().path() + ": no clip \"" + std::string(clipName) + "\"");
    return false;
  }
  if (current_ != nullptr && current_ != s) current_->playback_.stop();
  current_ = s;
  s->playback_.start();
  setAtRest(false);
  ++generation_;
  return true;
}

void Animation::stop() {
  for (auto& s : states_) s.playback_.stop();
  ++generation_;
}

bool Animation::isPlaying() const { return current_ != nullptr && current_->isPlaying(); }

bool Animation::isPlaying(std::string_view clipName) const {
  const AnimationState* s = state(clipName);
  return s != nullptr && s == current_ && s->isPlaying();
}

AnimationState* Animation::state(std::string_view clipName) {
  for (auto& s : states_)
    if (s.name() == clipName) return &s;
  return nullptr;
}

const AnimationState* Animation::state(std::string_view clipName) const {
  for (const auto& s : states_)
    if (s.name() == clipName) return &s;
  return nullptr;
}

void Animation::bindAll() {
  for (auto& s : states_) s.binding_.bind(*s.clip_, gameObject());
  bound_ = true;
}

void Animation::evaluate(const Time& time) {
  // Only play() wakes a clip player: it rests from the frame it finds nothing playing
  // (stopped, its clips replaced, its clip ended) until then.
  if (!isPlaying()) {
    setAtRest(true);
    return;
  }
  if (!bound_) bindAll();
  AnimationState& s = *current_;
  const double dt = unscaledTime ? std::min(time.unscaledDeltaTime(), Time::kMaximumDeltaTime) : time.deltaTime();
  const ClipPlayback::Step step = s.playback_.advance(*s.clip_, dt);
  s.binding_.pose(*s.clip_, s.playback_.sampleTime(*s.clip_));
  const std::uint32_t generation = generation_;
  ClipPlayback::forEachEventDue(*s.clip_, step, [&](const AnimationEvent& e) {
    s.binding_.fire(*s.clip_, e);
    // Replayed, stopped or switched off by the operation: the rest is not due.
    return generation_ == generation && system_ != nullptr;
  });
  setAtRest(!isPlaying());
}

void Animation::awake() {
  if (playAutomatically) play();
}

void Animation::onEnable() {
  // Bound as the scene comes alive, not in the frame a clip first plays: binding
  // looks its targets up by name and fills its tables.
  if (!bound_) bindAll();
  system_ = &engine().animation();
  system_->add(*this);
}

void Animation::onDisable() {
  if (system_ != nullptr) system_->remove(*this);
  system_ = nullptr;
}

}  // namespace plat
