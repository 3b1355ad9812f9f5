#pragma once

#include <cstddef>

namespace plat {

class GameObject;

// Tells whether an object still exists: every copy reads the same flag, which the
// object clears when it is destroyed, and the flag lasts as long as any copy. An empty
// token (the default) has no flag. Objects and their tokens live on the main thread,
// so the count of holders is a plain one.
class AliveToken {
 public:
  AliveToken() = default;
  AliveToken(const AliveToken& other) : flag_(other.flag_) { hold(); }
  AliveToken(AliveToken&& other) noexcept : flag_(other.flag_) { other.flag_ = nullptr; }
  AliveToken& operator=(const AliveToken& other) {
    AliveToken copy(other);
    swap(copy);
    return *this;
  }
  AliveToken& operator=(AliveToken&& other) noexcept {
    AliveToken taken(static_cast<AliveToken&&>(other));
    swap(taken);
    return *this;
  }
  ~AliveToken() { drop(); }

  // Whether there is a flag to read.
  explicit operator bool() const { return flag_ != nullptr; }
  // The flag: true while the object exists.
  const bool& operator*() const { return flag_->alive; }

 private:
  friend class GameObject;
  struct Flag {
    bool alive = true;
    std::size_t holders = 1;
  };
  static AliveToken raised();
  void lower() { flag_->alive = false; }
  void hold() {
    if (flag_ != nullptr) ++flag_->holders;
  }
  // Out of line: inlined into a caller that destroys two copies, the count's last
  // holder check looks to the optimiser like a use after free.
  void drop();
  void swap(AliveToken& other) noexcept {
    Flag* f = flag_;
    flag_ = other.flag_;
    other.flag_ = f;
  }

  Flag* flag_ = nullptr;
};

}  // namespace plat
