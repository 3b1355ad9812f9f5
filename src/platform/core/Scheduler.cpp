/*
 * Steps coroutines from one flat list: starting a run appends an entry and takes its first step,
 * the per-frame pass steps those whose wait is over, and a child that finishes can step its
 * waiting parent on the spot. Ending a run only marks it as stopped; a later sweep destroys the
 * frames the list owns and drops the marked entries. Awaiting code reads the promise's flag, while
 * searches of the list go by the entry's.
 */
#include "platform/core/Scheduler.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/app/Log.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

namespace plat {

namespace detail {
// Starts from a blank wait, so an awaitable that polls must set its condition and context after
// this call. waitSeconds(0.8) awaited with the scaled clock at 10.0 gives until = 10.8.
void suspendOn(SequencePromiseBase& p, SequenceWait::Kind kind, double seconds) {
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
void startChild(SequencePromiseBase& parent, coro::coroutine_handle<> child, SequencePromiseBase& childPromise) {
  parent.scheduler->startChild(parent, child, childPromise);
}
void stopChild(SequencePromiseBase& child) { child.scheduler->stopChild(child); }
}  // namespace detail

namespace {
// No name asked for matches every run.
bool sameName(const SequenceName& run, const SequenceName& asked) { return !asked.named() || run == asked; }
}  // namespace

Scheduler::Scheduler(const Time& time) : time_(&time) { entries_.reserve(256); }

Scheduler::~Scheduler() {
  // Everything is stopped first: destroying a parent's frame destroys its children's.
  for (auto& e : entries_) e.stopped = true;
  // With every entry marked, a child being torn down by its parent's dying frame finds no running
  // entry in stopChild(), so the list stays unchanged under this loop.
  for (auto& e : entries_)
    if (e.ownsFrame) e.handle.destroy();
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
  entries_.push_back({h, &h.promise(), &owner, name, false, true});
  runStep(entries_.size() - 1);
  // When called from inside another run's step, the sweep is left for later: the outer runStep()
  // still holds an index into the list.
  if (depth_ == 0) sweep();
  return true;
}

void Scheduler::startChild(SequencePromiseBase& parent, coro::coroutine_handle<> child, SequencePromiseBase& childPromise) {
  const std::size_t p = indexOf(&parent);
  childPromise.scheduler = this;
  childPromise.parent = &parent;
  const Behaviour& owner = *childPromise.owner;
  if (!owner.gameObject().activeInHierarchy() || owner.gameObject().destroyed()) {
    // No entry is made; the flag alone tells the awaiting code that this child is over, so a lone
    // co_await goes on without suspending and gets no value.
    childPromise.stopped = true;
    return;
  }
  // A child goes by its parent's name but its own behaviour, so stopping that behaviour's runs by
  // that name ends the child even where the parent belongs to another.
  entries_.push_back({child, &childPromise, &owner, entries_[p].name, false, false});
  runStep(entries_.size() - 1);
}

void Scheduler::stopChild(SequencePromiseBase& child) {
  const std::size_t i = indexOf(&child);
  if (i == entries_.size() || entries_[i].stopped) return;
  markStopped(entries_[i]);
  // Done while the child's frame is still alive: SequenceOf::reset() destroys it straight after,
  // and the grandchildren's parent pointers lead into it.
  stopOrphans();
}

void Scheduler::stop(const Behaviour& owner, const SequenceName& name) {
  for (auto& e : entries_)
    if (!e.stopped && e.owner == &owner && sameName(e.name, name)) markStopped(e);
  stopOrphans();
  if (depth_ == 0) sweep();
}

void Scheduler::markStopped(Entry& e) {
  e.stopped = true;
  anyStopped_ = true;
  e.promise->stopped = true;
}

// Children come after their parents, so one pass reaches grandchildren too. Only
// runs not yet stopped are looked at: their frames, and their parents', are alive.
void Scheduler::stopOrphans() {
  for (auto& e : entries_)
    if (!e.stopped && e.promise->parent != nullptr && e.promise->parent->stopped) markStopped(e);
}

std::size_t Scheduler::indexOf(const SequencePromiseBase* promise) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i].stopped && entries_[i].promise == promise) return i;
  return entries_.size();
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
  // A wait of zero seconds made in frame 7 has its time reached already, yet resumes in frame 8 at
  // the earliest.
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
    case SequenceWait::Kind::Children:
      return w.condition(w.context);
  }
  return true;
}

void Scheduler::runStep(std::size_t index) {
  coro::coroutine_handle<> h = entries_[index].handle;
  SequencePromiseBase* promise = entries_[index].promise;
  waitsChanged_ = true;
  ++depth_;
  h.resume();
  --depth_;
  if (!h.done()) return;
  // The vector may have grown during the step: index again.
  markStopped(entries_[index]);
  SequencePromiseBase* parent = promise->parent;
  if (parent == nullptr || parent->wait.kind != SequenceWait::Kind::Children) return;
  if (!parent->wait.condition(parent->wait.context)) return;
  // The parent's step may destroy this child's frame, so nothing of the child is read after it. A
  // parent stopped meanwhile is not found and stays asleep.
  const std::size_t p = indexOf(parent);
  if (p < entries_.size()) runStep(p);
}

void Scheduler::resumeWaiting() {
  if (!waitsChanged_ && time_->timeAsDouble() < earliestScaled_ && time_->realtimeSinceStartup() < earliestReal_)
    return;
  // Cleared before the loop, so a step taken below sets it again and makes the next pass a full
  // one.
  waitsChanged_ = false;
  double scaled = std::numeric_limits<double>::infinity();
  double real = scaled;
  // Sequences started during this pass wait at least until the next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].stopped) continue;
    const SequenceWait& wait = entries_[i].promise->wait;
    if (ready(wait)) {
      runStep(i);
    } else if (wait.kind == SequenceWait::Kind::ScaledTime) {
      scaled = std::min(scaled, wait.until);
    } else if (wait.kind == SequenceWait::Kind::RealTime) {
      real = std::min(real, wait.until);
    } else {
      // No clock reading is below minus infinity, so the early return above cannot apply while
      // such a wait remains.
      scaled = -std::numeric_limits<double>::infinity();
    }
  }
  earliestScaled_ = scaled;
  earliestReal_ = real;
  sweep();
}

void Scheduler::sweep() {
  if (!anyStopped_) return;
  anyStopped_ = false;
  // remove_if keeps the survivors in order, which stopOrphans() needs to meet parents before their
  // children.
  auto keep = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
    if (!e.stopped) return false;
    if (e.ownsFrame) e.handle.destroy();
    return true;
  });
  entries_.erase(keep, entries_.end());
}

}  // namespace plat
