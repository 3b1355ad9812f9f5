#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/ColliderSlot.hpp"
#include "platform/physics/SlotArray.hpp"
#include "platform/physics/TriggerEvent.hpp"

namespace plat {

using ColliderSlots = SlotArray<ColliderSlot, ColliderTag>;

// Decides which trigger volumes each body collider entered and left during a
// step. The broadphase only proposes candidates; every pair is confirmed on the
// collider's poses before and after the step, and a collider that neither starts
// nor ends in a volume is swept through it, so a volume thinner than one step's
// travel still sees its enter and exit, and an exit is never a step late.
class TriggerTracker {
 public:
  TriggerTracker();

  // `movers` are the indices of the enabled body colliders, whose `current`
  // poses, bounds there and swept bounds are up to date. Appends this step's events to
  // `events` in the order they happened within the step.
  void collect(ColliderSlots& colliders, const std::vector<std::uint32_t>& movers, std::vector<TriggerEvent>& events);

 private:
  // When within the step an event happened matters only to order it among the step's
  // others, and finding it takes a sweep, the costliest test here: an event whose
  // happening is settled keeps how to find its moment, found only when the step has
  // another event to order it by.
  enum class Timing : std::uint8_t {
    Known,        // `time` holds it
    Leaving,      // an exit from a volume the mover was in
    Arriving,     // an enter into the volume the mover ends in
    PassingOut,   // the exit after passing through, entered at `time`
  };
  struct TimedEvent {
    float time;  // fraction of the step
    std::uint32_t order;
    TriggerEvent event;
    Timing timing;
    std::uint32_t mover;   // slot indices, for working the time out
    std::uint32_t volume;
  };

  void collectFor(ColliderSlots& colliders, std::uint32_t moverIndex);
  // Records what happened between the mover and the volume this step; returns
  // whether the mover ends the step inside the volume.
  bool judge(ColliderId moverId, std::uint32_t moverIndex, const ColliderSlot& mover, ColliderId volumeId,
             std::uint32_t volumeIndex, const ColliderSlot& volume, bool wasInside);
  void record(float time, Timing timing, TriggerPhase phase, ColliderId volume, ColliderId mover,
              std::uint32_t moverIndex, std::uint32_t volumeIndex);
  static float timeOf(ColliderSlots& colliders, const TimedEvent& e);

  std::vector<TimedEvent> pending_;
};

}  // namespace plat
