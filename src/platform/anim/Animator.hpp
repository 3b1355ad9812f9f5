#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animated.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/anim/ClipBinding.hpp"
#include "platform/anim/ClipPlayback.hpp"
#include "platform/core/Component.hpp"

namespace plat {

class AnimationSystem;

// An animation state machine: one state at a time, each playing its clip; named
// triggers move it to other states, and a state whose clip plays once returns to
// the default state when the clip ends.
//
//   anim = vehicle.getComponentInChildren<plat::Animator>();
//   anim->setTrigger("TurnRight");
//
// A trigger stays set until a transition from the current state uses it, at the
// next evaluation point or later (a trigger set while no transition from the
// current state takes it waits for one that does); one transition is taken per frame.
class Animator : public Component, public Animated {
 public:
  // Advances in real time, also while the game is paused.
  bool unscaledTime = false;

  Animator() = default;
  ~Animator() override;

  // Replaces the machine; it starts over in its default state.
  void setController(AnimatorController controller);
  const AnimatorController& controller() const { return controller_; }

  // Unknown trigger names are ignored.
  void setTrigger(std::string_view trigger);
  void resetTrigger(std::string_view trigger);
  bool isTriggerSet(std::string_view trigger) const;

  // The current state's name (empty for a machine without states), and how far its clip has got.
  const std::string& currentState() const;
  float normalizedTime() const;
  // Enters the named state from its start; false when there is none.
  bool play(std::string_view state);

  void evaluate(const Time& time) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void enter(std::size_t state);
  void bindAll();
  void takeTransition();

  AnimatorController controller_;
  std::vector<ClipBinding> bindings_;  // one per state
  std::vector<char> triggersSet_;      // one per trigger
  std::size_t current_ = 0;
  ClipPlayback playback_;
  bool bound_ = false;
  std::uint32_t generation_ = 0;  // changes with every state entered
  AnimationSystem* system_ = nullptr;
};

}  // namespace plat
