#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsHandle.hpp"

namespace plat {

// Values addressed by handles. Erasing a value bumps its slot's generation, so
// an old handle finds nothing rather than the value that reuses the slot.
template <typename T, typename Tag>
class SlotArray {
 public:
  using Handle = PhysicsHandle<Tag>;

  Handle insert(T value) {
    std::uint32_t index = 0;
    if (free_.empty()) {
      index = static_cast<std::uint32_t>(entries_.size());
      entries_.emplace_back();
    } else {
      index = free_.back();
      free_.pop_back();
    }
    Entry& e = entries_[index];
    e.value = std::move(value);
    e.live = true;
    return Handle{index, e.generation};
  }

  void erase(Handle h) {
    Entry* e = entryOf(*this, h);
    if (e == nullptr) return;
    e->value = T{};
    e->live = false;
    ++e->generation;
    free_.push_back(h.index);
  }

  T* find(Handle h) {
    Entry* e = entryOf(*this, h);
    return e != nullptr ? &e->value : nullptr;
  }
  const T* find(Handle h) const {
    const Entry* e = entryOf(*this, h);
    return e != nullptr ? &e->value : nullptr;
  }

  template <typename Visit>
  void forEach(Visit visit) {
    for (Entry& e : entries_) {
      if (e.live) visit(e.value);
    }
  }

  // For indices that Bullet hands back, which always name live values.
  T& at(std::uint32_t index) { return entries_[index].value; }
  Handle handleAt(std::uint32_t index) const { return Handle{index, entries_[index].generation}; }

 private:
  // The generation first, beside the start of the value, which is read with it.
  struct Entry {
    std::uint32_t generation = 0;
    bool live = false;
    T value{};
  };

  template <typename Self>
  static auto* entryOf(Self& self, Handle h) {
    using EntryPtr = decltype(&self.entries_[0]);
    if (h.index >= self.entries_.size()) return EntryPtr{nullptr};
    auto& e = self.entries_[h.index];
    return (e.live && e.generation == h.generation) ? &e : EntryPtr{nullptr};
  }

  std::vector<Entry> entries_;
  std::vector<std::uint32_t> free_;
};

}  // namespace plat
