#include "platform/core/Behaviour.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/SequencePool.hpp"

namespace plat {

SequencePool& sequencePoolOf(Behaviour& behaviour) { return behaviour.engine().sequencePool(); }

bool Behaviour::startSequence(Sequence sequence, const SequenceName& name) {
  return engine().scheduler().start(*this, std::move(sequence), name);
}
void Behaviour::stopSequences(const SequenceName& name) {
  if (name.named()) engine().scheduler().stop(*this, name);
}
void Behaviour::stopAllSequences() { engine().scheduler().stop(*this, SequenceName()); }
bool Behaviour::isSequenceRunning(const SequenceName& name) const { return engine().scheduler().isRunning(*this, name); }

}  // namespace plat
