#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animated.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationState.hpp"
#include "platform/core/Component.hpp"

namespace plat {

class AnimationSystem;

// A clip player: named clips of an object and its children, one playing at a time.
// Clips advance at the frame's evaluation point in scaled time (frozen while the
// game is paused) unless `unscaledTime` is set, pose their tracks' targets, and call
// their events' operations on the components of this object.
//
//   auto* anim = camera->getComponent<plat::Animation>();
//   anim->play();                                   // the default clip, from its start
//   anim->state("CameraAnim")->setSpeed(3.0f);
//   while (anim->state("CameraAnim")->normalizedTime() < 0.9f) ...
class Animation : public Component, public Animated {
 public:
  // The clip play() plays; empty: the first clip.
  std::string clip;
  // Plays the default clip when the object is first activated.
  bool playAutomatically = true;
  // Advances in real time, also while the game is paused.
  bool unscaledTime = false;

  Animation() = default;
  ~Animation() override;

  // Replaces the clips; earlier states and what they were doing are dropped.
  void setClips(std::vector<AnimationClip> clips);
  const std::vector<AnimationClip>& clips() const { return clips_; }

  // Plays the default clip from its start, stopping any other.
  void play();
  // Plays the named clip from its start; false (and a log line) when there is none.
  bool play(std::string_view clipName);
  // Stops every clip and rewinds it; the pose stays where it is.
  void stop();
  bool isPlaying() const;
  bool isPlaying(std::string_view clipName) const;

  // The state of the named clip, or null.
  AnimationState* state(std::string_view clipName);
  const AnimationState* state(std::string_view clipName) const;

  void evaluate(const Time& time) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void bindAll();

  std::vector<AnimationClip> clips_;
  std::vector<AnimationState> states_;
  AnimationState* current_ = nullptr;
  bool bound_ = false;
  // Changes with every play and stop, so that an event whose operation replays or
  // stops the animation ends the passing of that step's events.
  std::uint32_t generation_ = 0;
  AnimationSystem* system_ = nullptr;
};

}  // namespace plat
