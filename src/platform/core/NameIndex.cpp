/*
 * Files objects under the hash of their name; removal needs the name used when adding and takes
 * out one entry.
 */
#include "platform/core/NameIndex.hpp"

namespace plat {

void NameIndex::add(GameObject& object, std::string_view name) { byHash_.emplace(hashOf(name), &object); }

void NameIndex::remove(GameObject& object, std::string_view name) {
  const auto [first, last] = byHash_.equal_range(hashOf(name));
  for (auto it = first; it != last; ++it)
    if (it->second == &object) {
      byHash_.erase(it);
      return;
    }
}

}  // namespace plat
