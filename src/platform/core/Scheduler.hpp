#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Sequence.hpp"
#include "platform/core/SequenceName.hpp"

namespace plat {

class Time;

// Runs the timed sequences of every behaviour. Several runs of one sequence may
// overlap; each is its own entry.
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

  // The frame's resumption point: every waiting sequence whose wait is over resumes.
  void resumeWaiting();

  std::size_t runningCount() const;
  const Time& time() const { return *time_; }

 private:
  struct Entry {
    Sequence::Handle handle;
    const Behaviour* owner;
    SequenceName name;
    bool stopped;
  };
  bool ready(const SequenceWait& w) const;
  void runStep(std::size_t index);
  void sweep();

  const Time* time_;
  std::vector<Entry> entries_;
  int depth_ = 0;  // > 0 while a sequence step runs: frames are only destroyed at depth 0
};

}  // namespace plat
