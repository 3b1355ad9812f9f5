#include "platform/core/Scheduler.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/app/Log.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

namespace plat {

namespace detail {
void suspendOn(Sequence::promise_type& p, SequenceWait::Kind kind, double seconds) {
  const Time& t = p.scheduler->time();
  p.wait = SequenceWait{};
  p.wait.kind = kind;
  p.wait.suspendedFrame = t.frameCount();
  if (kind == SequenceWait::Kind::ScaledTime) p.wait.until = t.timeAsDouble() + seconds;
  if (kind == SequenceWait::Kind::RealTime) p.wait.until = t.realtimeSinceStartup() + seconds;
}
[[noreturn]] void sequenceNameTooLong(std::string_view name) {
  throw std::length_error("a timed sequence's name is longer than " + std::to_string(SequenceName::kCapacity) +
                          " bytes: " + std::string(name));
}
}  // namespace detail

namespace {
// No name asked for matches every run.
bool sameName(const SequenceName& run, const SequenceName& asked) { return !asked.named() || run == asked; }
}  // namespace

Scheduler::Scheduler(const Time& time) : time_(&time) { entries_.reserve(256); }

Scheduler::~Scheduler() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

bool Scheduler::start(Behaviour& owner, Sequence sequence, const SequenceName& name) {
  Sequence::Handle h = sequence.release();
  if (!h) return false;
  if (!owner.gameObject().activeInHierarchy() || owner.gameObject().destroyed()) {
    log::error("a timed sequence was started on the inactive object " + owner.gameObject().path());
    h.destroy();
    return false;
  }
  h.promise().scheduler = this;
  entries_.push_back({h, &owner, name, false});
  runStep(entries_.size() - 1);
  if (depth_ == 0) sweep();
  return true;
}

void Scheduler::stop(const Behaviour& owner, const SequenceName& name) {
  for (auto& e : entries_)
    if (e.owner == &owner && sameName(e.name, name)) e.stopped = true;
  if (depth_ == 0) sweep();
}

bool Scheduler::isRunning(const Behaviour& owner, const SequenceName& name) const {
  for (const auto& e : entries_)
    if (!e.stopped && e.owner == &owner && sameName(e.name, name)) return true;
  return false;
}

std::size_t Scheduler::runningCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool Scheduler::ready(const SequenceWait& w) const {
  if (w.suspendedFrame >= time_->frameCount()) return false;
  switch (w.kind) {
    case SequenceWait::Kind::None:
    case SequenceWait::Kind::NextFrame:
      return true;
    case SequenceWait::Kind::ScaledTime:
      return time_->timeAsDouble() >= w.until;
    case SequenceWait::Kind::RealTime:
      return time_->realtimeSinceStartup() >= w.until;
    case SequenceWait::Kind::While:
      return !w.condition(w.context);
  }
  return true;
}

void Scheduler::runStep(std::size_t index) {
  Sequence::Handle h = entries_[index].handle;
  ++depth_;
  h.resume();
  --depth_;
  // The vector may have grown during the step: index again.
  if (h.done()) entries_[index].stopped = true;
}

void Scheduler::resumeWaiting() {
  // Sequences started during this pass wait at least until the next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].stopped) continue;
    if (!ready(entries_[i].handle.promise().wait)) continue;
    runStep(i);
  }
  sweep();
}

void Scheduler::sweep() {
  auto keep = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
    if (!e.stopped) return false;
    e.handle.destroy();
    return true;
  });
  entries_.erase(keep, entries_.end());
}

}  // namespace plat
