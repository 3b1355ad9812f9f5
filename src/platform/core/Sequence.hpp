#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/core/CoroutineCompat.hpp"
#include "platform/core/SequencePool.hpp"

namespace plat {

class Behaviour;
class Scheduler;
SequencePool& sequencePoolOf(Behaviour& behaviour);

// What a suspended sequence waits for.
struct SequenceWait {
  enum class Kind { None, ScaledTime, RealTime, NextFrame, While, Children };
  Kind kind = Kind::None;
  double until = 0.0;              // for the two time waits: the clock value to reach
  std::uint64_t suspendedFrame = 0;  // a sequence never resumes in the frame it waited in
  bool (*condition)(const void*) = nullptr;  // While: keep waiting while true; Children: done when true
  const void* context = nullptr;
};

// What the scheduler knows of every run, a started sequence or an awaited child.
struct SequencePromiseBase {
  Scheduler* scheduler = nullptr;
  SequenceWait wait;
  SequencePromiseBase* parent = nullptr;  // the run awaiting this one; null for a started sequence
  const Behaviour* owner = nullptr;       // for an awaited child: the behaviour it is a member of
  bool finished = false;                  // the body returned
  bool stopped = false;                   // ended: finished, stopped, or its object went away

  // Frames come from the owning behaviour's engine pool. Only member coroutines of
  // behaviours can be sequences: the object parameter is how the pool is found.
  template <typename Self, typename... Args>
    requires std::is_base_of_v<Behaviour, std::remove_cvref_t<Self>>
  static void* operator new(std::size_t n, Self& self, Args&&...) {
    return SequencePool::allocate(sequencePoolOf(self), n);
  }
  static void* operator new(std::size_t) = delete;
  static void operator delete(void* p, std::size_t n) noexcept { SequencePool::release(p, n); }
};

// A timed sequence: a member coroutine of a behaviour, started with
// Behaviour::startSequence. Write one as
//
//   plat::Sequence Foo::Blink() {
//     label->setEnabled(false);
//     co_await plat::waitSeconds(0.8f);      // scaled time: stands still while paused
//     label->setEnabled(true);
//   }
//
// and start it with `startSequence(Blink())`. Its first step runs at once, inside
// startSequence; it then resumes once per frame after the behaviours' updates, when
// what it waits for has happened. It ends when its body returns, when it is stopped,
// or when its behaviour's object is deactivated or destroyed.
class Sequence {
 public:
  struct promise_type : SequencePromiseBase {
    Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept { finished = true; }
    // The game raises no errors of its own; one escaping a sequence is a bug.
    void unhandled_exception() noexcept { std::terminate(); }

  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  Handle release() { return std::exchange(handle_, nullptr); }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

// Awaitables of timed sequences.
namespace detail {
void suspendOn(SequencePromiseBase& p, SequenceWait::Kind kind, double seconds);

struct TimeWait {
  double seconds;
  SequenceWait::Kind kind;
  bool await_ready() const noexcept { return false; }
  template <typename Promise>
  void await_suspend(coro::coroutine_handle<Promise> h) const {
    suspendOn(h.promise(), kind, seconds);
  }
  void await_resume() const noexcept {}
};

template <typename Predicate>
struct WhileWait {
  Predicate predicate;
  bool await_ready() const noexcept { return false; }
  template <typename Promise>
  void await_suspend(coro::coroutine_handle<Promise> h) {
    suspendOn(h.promise(), SequenceWait::Kind::While, 0.0);
    h.promise().wait.condition = [](const void* self) {
      return static_cast<const WhileWait*>(self)->predicate();
    };
    h.promise().wait.context = this;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of scaled game time (frozen while the time scale is 0).
inline detail::TimeWait waitSeconds(double seconds) { return {seconds, SequenceWait::Kind::ScaledTime}; }
// Waits this many seconds of real time, paused or not.
inline detail::TimeWait waitRealSeconds(double seconds) { return {seconds, SequenceWait::Kind::RealTime}; }
// Resumes at the next frame's resumption point.
inline detail::TimeWait nextFrame() { return {0.0, SequenceWait::Kind::NextFrame}; }
// Waits while the predicate holds, testing it once per frame.
template <typename Predicate>
detail::WhileWait<Predicate> waitWhile(Predicate p) {
  return {std::move(p)};
}

}  // namespace plat
