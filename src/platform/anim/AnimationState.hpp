#pragma once

#include <string>

#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/ClipBinding.hpp"
#include "platform/anim/ClipPlayback.hpp"

namespace plat {

// One clip of an Animation as the game steers it: its speed and how far it has got.
// A state lives as long as its animation's clips are not replaced.
class AnimationState {
 public:
  explicit AnimationState(const AnimationClip& clip) : clip_(&clip) {}

  const std::string& name() const { return clip_->name; }
  float length() const { return clip_->length; }
  WrapMode wrapMode() const { return clip_->wrapMode; }
  bool isPlaying() const { return playback_.playing(); }

  // 1 is normal speed, 3 three times as fast; 0 or less holds the clip still.
  float speed() const { return playback_.speed(); }
  void setSpeed(float speed) { playback_.setSpeed(speed); }

  // Seconds into the clip. A Once clip that has ended stays at its end; a clamped
  // one runs on past it; a loop's time stays within its length.
  float time() const { return static_cast<float>(playback_.time()); }
  void setTime(float seconds) { playback_.setTime(*clip_, seconds); }
  // The time as a share of the length: 0.9 is 90 % of the clip.
  float normalizedTime() const { return static_cast<float>(playback_.normalizedTime(*clip_)); }
  void setNormalizedTime(float n) { playback_.setNormalizedTime(*clip_, n); }

 private:
  friend class Animation;
  const AnimationClip* clip_;
  ClipPlayback playback_;
  ClipBinding binding_;
};

}  // namespace plat
