#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

namespace plat {

class GameObject;

// The world's objects by name, whatever their state, so that finding one by name looks
// at the few that carry it instead of walking the whole world. Which of them is found
// (live, first in the walk's order) is settled at lookup time, so the index follows
// activation and reparenting without being told.
class NameIndex {
 public:
  void add(GameObject& object, std::string_view name);
  void remove(GameObject& object, std::string_view name);
  void clear() { byHash_.clear(); }

  // Every object added under `name` and not removed since, in no particular order.
  template <typename Visit>
  void eachNamed(std::string_view name, const Visit& visit) const {
    const auto [first, last] = byHash_.equal_range(hashOf(name));
    for (auto it = first; it != last; ++it) visit(*it->second);
  }

 private:
  static std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

  // Names that share a hash share a bucket; lookups compare the names themselves.
  std::unordered_multimap<std::size_t, GameObject*> byHash_;
};

}  // namespace plat
