#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/Sequence.hpp"

namespace plat {

class Scheduler;
namespace detail {
// Starts an awaited child under its parent (first step at once); see Scheduler::startChild.
void startChild(SequencePromiseBase& parent, coro::coroutine_handle<> child, SequencePromiseBase& childPromise);
// Ends a child the parent no longer waits for, and everything it awaits in turn.
void stopChild(SequencePromiseBase& child);
}  // namespace detail

// A timed sequence that another sequence awaits, and that hands back a value:
//
//   plat::SequenceOf<bool> Foo::Land() { ...; co_await plat::waitSeconds(1.0); co_return touched; }
//   plat::Sequence Foo::Fly() {
//     std::optional<bool> landed = co_await Land();   // empty: Land was stopped before it returned
//   }
//
// It runs only while awaited: its first step runs inside the co_await, its waits
// follow the same rules as a started sequence's, and its frame, from the same pool,
// lives as long as this object. Stopping the awaiting sequence stops the child; the
// child also ends with its own behaviour's object (it may be another behaviour's
// member), and the awaiting sequence then gets no value.
template <typename T>
class SequenceOf {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct ResultHolder : SequencePromiseBase {
    std::optional<T> value;
    template <typename V>
    void return_value(V&& v) {
      value.emplace(std::forward<V>(v));
      finished = true;
    }
  };
  struct VoidHolder : SequencePromiseBase {
    void return_void() noexcept { finished = true; }
  };

  struct promise_type : std::conditional_t<std::is_void_v<T>, VoidHolder, ResultHolder> {
    template <typename Self, typename... Args>
      requires std::is_base_of_v<Behaviour, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, Args&...) {
      this->owner = &self;
    }
    SequenceOf get_return_object() { return SequenceOf(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
  };

  SequenceOf(SequenceOf&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  SequenceOf& operator=(SequenceOf&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  SequenceOf(const SequenceOf&) = delete;
  SequenceOf& operator=(const SequenceOf&) = delete;
  ~SequenceOf() { reset(); }

  // Whether the body returned (false while it runs, or when it was stopped).
  bool finished() const { return handle_ && handle_.promise().finished; }
  // The returned value; empty until the body returned.
  template <typename U = T>
    requires(!std::is_void_v<U>)
  const std::optional<U>& result() const {
    return handle_.promise().value;
  }

  coro::coroutine_handle<> handle() const { return handle_; }
  SequencePromiseBase& promise() const { return handle_.promise(); }

  // Awaiting one child gives its value (std::optional<T>), or for a void child
  // whether it finished.
  auto operator co_await() & noexcept;
  auto operator co_await() && noexcept { return operator co_await(); }

 private:
  explicit SequenceOf(Handle h) : handle_(h) {}
  void reset() {
    if (!handle_) return;
    if (handle_.promise().scheduler != nullptr) detail::stopChild(handle_.promise());
    handle_.destroy();
    handle_ = nullptr;
  }
  Handle handle_;
};

namespace detail {

enum class Join { Any, All };

// Awaits N children at once. Any: resumes when the first of them ends (finished or
// stopped) and stops the others; gives that child's index. All: resumes when every
// one has ended.
template <Join join, std::size_t N>
struct ChildrenWait {
  std::array<SequencePromiseBase*, N> children;
  std::array<coro::coroutine_handle<>, N> handles;

  static bool over(const void* self) {
    const auto* w = static_cast<const ChildrenWait*>(self);
    for (const SequencePromiseBase* c : w->children) {
      if (join == Join::Any && c->stopped) return true;
      if (join == Join::All && !c->stopped) return false;
    }
    return join == Join::All;
  }
  bool await_ready() const noexcept { return false; }
  template <typename Promise>
  bool await_suspend(coro::coroutine_handle<Promise> h) {
    SequencePromiseBase& parent = h.promise();
    parent.wait = SequenceWait{};  // not yet Children: a child ending in its first step must not resume us
    for (std::size_t i = 0; i < N; ++i) {
      startChild(parent, handles[i], *children[i]);
      if (join == Join::Any && children[i]->stopped) break;
    }
    if (over(this)) return false;
    suspendOn(parent, SequenceWait::Kind::Children, 0.0);
    parent.wait.condition = &over;
    parent.wait.context = this;
    return true;
  }
  std::size_t await_resume() const {
    std::size_t first = N;
    for (std::size_t i = 0; i < N; ++i) {
      if (first == N && children[i]->finished) first = i;
      if (!children[i]->stopped && children[i]->scheduler != nullptr) stopChild(*children[i]);
    }
    if (first == N)
      for (std::size_t i = 0; i < N && first == N; ++i)
        if (children[i]->stopped) first = i;
    return first;
  }
};

template <typename T>
struct SingleChildWait : ChildrenWait<Join::All, 1> {
  const SequenceOf<T>* child;
  auto await_resume() const {
    if constexpr (std::is_void_v<T>)
      return child->finished();
    else
      return child->result();
  }
};

template <Join join, typename... Ts>
ChildrenWait<join, sizeof...(Ts)> childrenWait(SequenceOf<Ts>&... children) {
  return {{&children.promise()...}, {children.handle()...}};
}

}  // namespace detail

template <typename T>
auto SequenceOf<T>::operator co_await() & noexcept {
  detail::SingleChildWait<T> w;
  w.children = {&promise()};
  w.handles = {handle_};
  w.child = this;
  return w;
}

// Waits until the first of the children ends, stops the rest, and gives the index of
// the one that finished (or, when none did, of the first that was stopped).
template <typename... Ts>
auto waitAny(SequenceOf<Ts>&... children) {
  return detail::childrenWait<detail::Join::Any>(children...);
}
// Waits until every child has ended; read each one's result() afterwards.
template <typename... Ts>
auto waitAll(SequenceOf<Ts>&... children) {
  return detail::childrenWait<detail::Join::All>(children...);
}

}  // namespace plat
