#pragma once

#include "platform/core/Behaviour.hpp"

namespace game {

class RaceTrace;

// Put on the race's aeroplane by the race trace: hands every trigger volume the
// aeroplane enters or leaves to the trace, which outlives the scene.
class TraceWatch : public plat::Behaviour {
 public:
  explicit TraceWatch(RaceTrace& trace) : trace_(&trace) {}

  void onTriggerEnter(plat::Collider& other) override;
  void onTriggerExit(plat::Collider& other) override;

 private:
  RaceTrace* trace_;
};

}  // namespace game
