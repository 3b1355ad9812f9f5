#pragma once

#include <utility>

#include "platform/core/AliveToken.hpp"

namespace plat {

// A reference to a component (or object) that knows when its object has been
// destroyed. References that outlive a scene, such as the shared game state's
// engine sound source, read as null afterwards instead of dangling.
template <typename T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target, AliveToken alive) : target_(target), alive_(std::move(alive)) {}

  T* get() const { return (target_ != nullptr && alive_ && *alive_) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Weak{}; }

 private:
  T* target_ = nullptr;
  AliveToken alive_;
};

}  // namespace plat
