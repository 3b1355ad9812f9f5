/*
 * Forwards a behaviour's sequence calls to the engine's scheduler with the behaviour as owner, and
 * keeps the bits that mark frame hooks idle.
 */
#include "platform/core/Behaviour.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/SequencePool.hpp"

namespace plat {

SequencePool& sequencePoolOf(Behaviour& behaviour) { return behaviour.engine().sequencePool(); }

bool Behaviour::startSequence(Sequence sequence, const SequenceName& name) {
  return engine().scheduler().start(*this, std::move(sequence), name);
}
void Behaviour::stopSequences(const SequenceName& name) {
  // An empty name is how stopAllSequences asks for everything to end, so it must not get through
  // here.
  if (name.named()) engine().scheduler().stop(*this, name);
}
void Behaviour::stopAllSequences() { engine().scheduler().stop(*this, SequenceName()); }
bool Behaviour::isSequenceRunning(const SequenceName& name) const { return engine().scheduler().isRunning(*this, name); }

void Behaviour::setHookIdle(FrameHook hook, bool idle) {
  if (hookIdle(hook) == idle) return;
  idleHooks_ = static_cast<std::uint8_t>(idle ? idleHooks_ | hook : idleHooks_ & ~hook);
  // False, because an idle change makes no script ready to start.
  gameObject().world().activationChanged(false);
}

}  // namespace plat
