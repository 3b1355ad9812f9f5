#include "platform/core/Behaviour.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/SequencePool.hpp"

namespace plat {

SequencePool& sequencePoolOf(Behaviour& behaviour) { return behaviour.engine().sequencePool(); }

bool Behaviour::startSequence(Sequence sequence, const char* name) {
  return engine().scheduler().start(*this, std::move(sequence), name);
}
void Behaviour::stopSequences(const char* name) {
  if (name != nullptr) engine().scheduler().stop(*this, name);
}
void Behaviour::stopAllSequences() { engine().scheduler().stop(*this, nullptr); }
bool Behaviour::isSequenceRunning(const char* name) const { return engine().scheduler().isRunning(*this, name); }

}  // namespace plat
