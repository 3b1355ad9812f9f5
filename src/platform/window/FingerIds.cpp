/*
 * Keeps the fingers that are down in a short list, each with the id press() gave it, and searches
 * that list for every question. Lifting a finger erases its entry, which is what frees the id.
 */
#include "platform/window/FingerIds.hpp"

#include <algorithm>

namespace plat {

int FingerIds::press(Source source) {
  if (auto id = find(source)) return *id;
  // With 0 and 2 held, the next finger gets 1.
  int id = 0;
  while (std::any_of(held_.begin(), held_.end(), [id](const Held& h) { return h.id == id; })) ++id;
  held_.push_back({source, id});
  return id;
}

std::optional<int> FingerIds::find(Source source) const {
  for (const Held& h : held_)
    if (h.source == source) return h.id;
  return std::nullopt;
}

std::optional<int> FingerIds::release(Source source) {
  const auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.source == source; });
  if (it == held_.end()) return std::nullopt;
  const int id = it->id;
  held_.erase(it);
  return id;
}

void FingerIds::releaseAll(std::vector<int>& released) {
  for (const Held& h : held_) released.push_back(h.id);
  held_.clear();
}

}  // namespace plat
