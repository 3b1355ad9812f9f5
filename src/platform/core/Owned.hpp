#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace plat {

// The one owner of an object on the heap, which it deletes: what std::unique_ptr does,
// for the headers that every script reaches (objects, the engine). Since C++20
// <memory> brings <ostream> along, and those headers would cost each of their many
// files about twenty thousand lines. The owned type needs to be complete only where
// the owner is destroyed, as with std::unique_ptr.
template <typename T>
class Owned {
 public:
  Owned() = default;
  Owned(std::nullptr_t) {}
  explicit Owned(T* object) : object_(object) {}
  Owned(Owned&& other) noexcept : object_(other.release()) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Owned(Owned<U>&& other) noexcept : object_(other.release()) {}
  Owned& operator=(Owned&& other) noexcept {
    reset(other.release());
    return *this;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { reset(); }

  T* get() const { return object_; }
  T& operator*() const { return *object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

  T* release() { return std::exchange(object_, nullptr); }
  void reset(T* object = nullptr) {
    static_assert(sizeof(T) > 0, "an Owned's type must be complete where it is destroyed");
    delete std::exchange(object_, object);
  }

 private:
  T* object_ = nullptr;
};

template <typename T, typename... Args>
Owned<T> makeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

}  // namespace plat
