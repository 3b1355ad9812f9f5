#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace plat {

// Gives every finger on the screen (and the mouse, which acts as one) the lowest
// finger id not in use, as the game's touches count them from 0, for as long as it
// stays down.
class FingerIds {
 public:
  struct Source {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    bool operator==(const Source&) const = default;
  };

  // The id of a finger that came down; a finger already down keeps its id.
  int press(Source source);
  std::optional<int> find(Source source) const;
  // Frees the id of a finger that lifted.
  std::optional<int> release(Source source);
  // Frees every id, giving the ids that were in use.
  void releaseAll(std::vector<int>& released);

 private:
  struct Held {
    Source source;
    int id;
  };
  std::vector<Held> held_;
};

}  // namespace plat
