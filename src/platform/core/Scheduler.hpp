#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Sequence.hpp"
#include "platform/core/SequenceName.hpp"

namespace plat {

class Time;

// Runs the timed sequences of every behaviour. Several runs of one sequence may
// overlap; each is its own entry.
//
// The rules, for started sequences and awaited children alike:
//  - a run's first step happens at once, inside start() or inside the co_await that
//    awaits it; after that it resumes only at resumeWaiting(), once per frame after
//    the behaviours' updates, never in the frame it suspended in;
//  - runs resume in the order they were started; a child is always after its parent;
//  - a child that returns resumes its waiting parent at once, within the same step,
//    so awaiting costs no frame; a child that is stopped (or whose object goes away)
//    wakes its parent at the next resumption point instead;
//  - stopping a run stops every child it awaits, and theirs; the awaiting parent
//    owns each child's frame, so a child's entry never destroys it;
//  - frames are destroyed only when no step is running.
class Scheduler {
 public:
  explicit Scheduler(const Time& time);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the first step at once. A sequence started on an inactive object is
  // dropped without running, and false is returned.
  bool start(Behaviour& owner, Sequence sequence, const SequenceName& name);
  // Ends the owner's runs of the named sequence (all of them, when there is no name).
  void stop(const Behaviour& owner, const SequenceName& name);
  bool isRunning(const Behaviour& owner, const SequenceName& name) const;

  // An awaited child: runs its first step at once. It ends with its parent and with
  // its own behaviour's object; on an inactive object it ends without running.
  void startChild(SequencePromiseBase& parent, coro::coroutine_handle<> child, SequencePromiseBase& childPromise);
  void stopChild(SequencePromiseBase& child);

  // The frame's resumption point: every waiting sequence whose wait is over resumes.
  void resumeWaiting();

  std::size_t runningCount() const;
  const Time& time() const { return *time_; }

 private:
  struct Entry {
    coro::coroutine_handle<> handle;
    SequencePromiseBase* promise;
    const Behaviour* owner;
    SequenceName name;
    bool stopped;
    bool ownsFrame;  // false for children: the awaiting parent's frame holds theirs
  };
  bool ready(const SequenceWait& w) const;
  void runStep(std::size_t index);
  void markStopped(Entry& e);
  void stopOrphans();
  std::size_t indexOf(const SequencePromiseBase* promise) const;
  void sweep();

  const Time* time_;
  std::vector<Entry> entries_;
  int depth_ = 0;  // > 0 while a sequence step runs: frames are only destroyed at depth 0
  bool anyStopped_ = false;  // a run was stopped since the last sweep
  // What the last full resumption pass learnt, so that frames in which no wait can be
  // over skip the pass: no step has run since (only a step sets a wait), and the clocks
  // have not reached the earliest time a run waits for. A run waiting on a condition,
  // on its children or for the next frame makes every pass a full one, so stopping a
  // run (which can end a parent's wait for its children) needs no note of its own.
  bool waitsChanged_ = true;
  double earliestScaled_ = 0.0;
  double earliestReal_ = 0.0;
};

}  // namespace plat
