/*
 * Passes its object's trigger callbacks on to the race trace, marked "enter" or "exit".
 */
#include "game/TraceWatch.hpp"

#include "game/RaceTrace.hpp"

namespace game {

void TraceWatch::onTriggerEnter(plat::Collider& other) { trace_->volume("enter", other); }

void TraceWatch::onTriggerExit(plat::Collider& other) { trace_->volume("exit", other); }

}  // namespace game
