#pragma once

#include <cstdint>

#include "platform/core/Component.hpp"
#include "platform/core/FrameHooks.hpp"
#include "platform/core/Sequence.hpp"
#include "platform/core/SequenceName.hpp"

namespace plat {

class Collider;
struct PointerEvent;

// A script: a component with the frame's hooks. Every hook runs on the main thread;
// the order within a frame is Engine::frame's. Hooks run only while the behaviour is
// enabled and its object active in the hierarchy:
//  - start(): once, before the behaviour's first fixed or per-frame update;
//  - fixedUpdate(): once per fixed physics step, before the step;
//  - update(): once per frame;
//  - lateUpdate(): once per frame, after every update and the sequences' resumption;
//  - onTriggerEnter/Exit(other): during the fixed step, after the physics step, for a
//    trigger volume touching this object's colliders or its body's;
//  - onPointerDown/Up(event): when a finger goes down on, or lifts from, the
//    interface element this behaviour's object carries, in the frame's input phase;
//  - onApplicationFocus(focused): between frames, when the application loses the
//    focus or goes to the background (false) and when it comes back (true), once per
//    change (Engine::setApplicationFocus), to started behaviours only.
class Behaviour : public Component {
 public:
  Behaviour* asBehaviour() final { return this; }

  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onPointerDown(const PointerEvent& /*event*/) {}
  virtual void onPointerUp(const PointerEvent& /*event*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}

  // Starts a timed sequence owned by this behaviour (see Sequence). The name lets
  // stopSequences end every run of it, including runs it started itself.
  bool startSequence(Sequence sequence, const SequenceName& name = {});
  void stopSequences(const SequenceName& name);
  void stopAllSequences();
  bool isSequenceRunning(const SequenceName& name) const;

  bool started() const { return started_; }

  // A script whose per-frame hook does nothing at all in its present state may say so:
  // the frame then leaves that hook out, from the next call on, until the script says
  // it has work again. It must say so in the same step that ends that state, whoever
  // ends it; both count as a change of activation (World::activationVersion).
  void setHookIdle(FrameHook hook, bool idle);
  bool hookIdle(FrameHook hook) const { return (idleHooks_ & hook) != 0; }

 protected:
  Behaviour() = default;

 private:
  friend class Engine;
  friend class StartQueue;
  bool started_ = false;
  bool offered_ = false;         // waiting in the world's StartQueue
  std::uint64_t attachOrder_ = 0;  // given by the StartQueue when first offered
  std::uint8_t idleHooks_ = 0;
};

}  // namespace plat
