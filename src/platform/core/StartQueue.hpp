#pragma once

#include <cstdint>
#include <vector>

namespace plat {

class Behaviour;

// Scripts that may have become ready to start since they were last looked at, so that
// a pass of starts visits those instead of every script not started yet (a scene keeps
// hundreds waiting on switched-off objects). A pass takes them in the order they were
// attached, as a walk of all of them would; one made ready by a start, behind the point
// the pass has reached, waits for the next pass, as it would have in that walk.
class StartQueue {
 public:
  StartQueue();

  // Called when the script may have become ready: attached, enabled on a live object,
  // or its object came alive. Offering it again before a pass looks at it changes nothing.
  void offer(Behaviour& script);

  // A pass: beginPass(), then next() until it gives null, starting each script it gives
  // (so that it counts as started before the following call), then endPass().
  void beginPass() { reached_ = 0; }
  Behaviour* next();
  void endPass();

  // Before destroyed objects' memory goes.
  void dropDestroyed();
  void clear();

 private:
  // std::*_heap keep the greatest on top: "greater" here is the one attached first.
  static bool attachedLater(const Behaviour* a, const Behaviour* b);

  std::vector<Behaviour*> offered_;  // a heap, the earliest attached on top
  std::vector<Behaviour*> nextPass_;
  std::uint64_t attached_ = 0;
  std::uint64_t reached_ = 0;  // the attachment order the pass has walked up to
};

}  // namespace plat
