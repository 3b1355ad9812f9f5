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
  struct TimedEvent {
    float time;  // fraction of the step
    std::uint32_t order;
    TriggerEvent event;
  };

  void collectFor(ColliderSlots& colliders, std::uint32_t moverIndex);
  // Records what happened between the mover and the volume this step; returns
  // whether the mover ends the step inside the volume.
  bool judge(ColliderId moverId, const ColliderSlot& mover, ColliderId volumeId, const ColliderSlot& volume,
             bool wasInside);
  void record(float time, TriggerPhase phase, ColliderId volume, ColliderId mover);

  std::vector<TimedEvent> pending_;
};

}  // namespace plat
