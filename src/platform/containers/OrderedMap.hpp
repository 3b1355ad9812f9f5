#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace plat {

// A small map that enumerates in insertion order, as the game's tables expect
// (the championship relies on "computer pilots first, then the player").
// Lookups are linear: the game's maps hold at most a few dozen entries.
template <typename K, typename V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  // Adding a key that is already present is a programming error of the caller.
  void add(K key, V value) {
    if (contains(key)) throw std::logic_error("OrderedMap::add: duplicate key");
    entries_.emplace_back(std::move(key), std::move(value));
  }

  // Sets the value of a key, appending the key when it is new.
  V& operator[](const K& key) {
    for (auto& e : entries_)
      if (e.first == key) return e.second;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }

  bool contains(const K& key) const { return find(key) != nullptr; }

  V* find(const K& key) {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  const V* find(const K& key) const {
    for (const auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }

  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void reserve(std::size_t n) { entries_.reserve(n); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace plat
