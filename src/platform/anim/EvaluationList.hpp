#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace plat {

// The live members of one kind that the evaluation point visits. Members may join
// and leave while it is being visited (an animation event hides an object, shows
// another): leavers are skipped at once and swept after the visit, joiners wait for
// the next one. Room is reserved up front, so that steady play does not allocate.
template <typename T>
class EvaluationList {
 public:
  explicit EvaluationList(std::size_t room) { items_.reserve(room); }

  void add(T& item) { items_.push_back(&item); }
  void remove(T& item) {
    const auto it = std::find(items_.begin(), items_.end(), &item);
    if (it == items_.end()) return;
    if (visiting_ > 0) {
      *it = nullptr;
      holes_ = true;
    } else {
      items_.erase(it);
    }
  }

  template <typename Visit>
  void forEach(const Visit& visit) {
    ++visiting_;
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i)
      if (T* item = items_[i]) visit(*item);
    if (--visiting_ == 0 && holes_) {
      items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
      holes_ = false;
    }
  }

  // Outside a visit, every entry is a live member.
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
  int visiting_ = 0;
  bool holes_ = false;
};

}  // namespace plat
