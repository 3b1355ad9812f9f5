#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// How much JSON one scene may hold: its file and every prefab it expands share one
// budget of values, and no text nests deeper than `depth` lists and objects. Checked
// on the raw text before it is parsed, so that a hostile file costs neither deep
// recursion nor memory out of proportion to the content we ship (a few thousand
// values, nested about a dozen levels).
struct JsonLimits {
  int depth = 32;
  std::size_t values = 100'000;

  // Empty when `text` keeps within the limits, and then its values are taken from
  // the budget; otherwise the place ("line 3, column 7: ...") and what is exceeded.
  std::string take(std::string_view text);
  // Takes `count` values more (a prefab's copy); empty, or why the scene may not.
  std::string charge(std::size_t count);
  std::size_t used() const { return used_; }

 private:
  std::size_t used_ = 0;
};

}  // namespace plat
