/*
 * Keeps waiting scripts in a heap ordered by attachOrder_ and hands them out one at a time. offer
 * numbers a script the first time and pushes it, next pops until one is fit to start, and endPass
 * returns those put aside in nextPass_ to the heap. dropDestroyed filters offered_ alone, so it
 * belongs between passes, when nextPass_ is empty.
 */
#include "platform/core/StartQueue.hpp"

#include <algorithm>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

namespace plat {

bool StartQueue::attachedLater(const Behaviour* a, const Behaviour* b) { return a->attachOrder_ > b->attachOrder_; }

StartQueue::StartQueue() {
  // Room for a scene's scripts, made with the world rather than in a frame of play.
  offered_.reserve(1024);
  nextPass_.reserve(1024);
}

void StartQueue::offer(Behaviour& script) {
  if (script.offered_) return;
  if (script.attachOrder_ == 0) script.attachOrder_ = ++attached_;
  script.offered_ = true;
  offered_.push_back(&script);
  std::push_heap(offered_.begin(), offered_.end(), attachedLater);
}

Behaviour* StartQueue::next() {
  while (!offered_.empty()) {
    std::pop_heap(offered_.begin(), offered_.end(), attachedLater);
    Behaviour* b = offered_.back();
    offered_.pop_back();
    // With reached_ at 5, a script numbered 3 waits in nextPass_, its flag still set so that it is
    // not queued twice.
    if (b->attachOrder_ < reached_) {
      nextPass_.push_back(b);
      continue;
    }
    reached_ = b->attachOrder_;
    // A script not fit to start is dropped here; with the flag cleared, a later offer can queue it
    // again.
    b->offered_ = false;
    if (!b->started() && b->enabled() && b->gameObject().activeInHierarchy()) return b;
  }
  return nullptr;
}

void StartQueue::endPass() {
  for (Behaviour* b : nextPass_) {
    offered_.push_back(b);
    std::push_heap(offered_.begin(), offered_.end(), attachedLater);
  }
  nextPass_.clear();
}

void StartQueue::dropDestroyed() {
  const auto gone = std::remove_if(offered_.begin(), offered_.end(),
                                   [](const Behaviour* b) { return b->gameObject().destroyed(); });
  if (gone == offered_.end()) return;
  offered_.erase(gone, offered_.end());
  std::make_heap(offered_.begin(), offered_.end(), attachedLater);
}

void StartQueue::clear() {
  offered_.clear();
  nextPass_.clear();
}

}  // namespace plat
