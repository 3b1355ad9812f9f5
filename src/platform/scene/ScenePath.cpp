/*
 * Turns a reference written on one object into a path from a root, by treating the holder's path
 * as a stack of names that each ".." pops.
 */
#include "platform/scene/ScenePath.hpp"

#include <vector>

namespace plat {

bool isRelativeScenePath(std::string_view path) {
  return path == "." || path == ".." || path.substr(0, 2) == "./" || path.substr(0, 3) == "../";
}

std::optional<std::string> absoluteScenePath(std::string_view holder, std::string_view path) {
  if (!isRelativeScenePath(path)) return std::string(path);
  std::vector<std::string_view> parts;
  auto split = [&parts](std::string_view s, bool climb) -> bool {
    while (!s.empty()) {
      const auto slash = s.find('/');
      const std::string_view head = s.substr(0, slash);
      if (climb && head == "..") {
        if (parts.empty()) return false;
        parts.pop_back();
      } else if (!(climb && (head == "." || head.empty()))) {
        parts.push_back(head);
      }
      if (slash == std::string_view::npos) break;
      s = s.substr(slash + 1);
    }
    return true;
  };
  split(holder, false);
  // Holder "Canvas/Panel/Score" with "../Title" pops Score and gives "Canvas/Panel/Title"; holder
  // "Canvas" with ".." pops the last name, and an empty list names no object.
  if (!split(path, true) || parts.empty()) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += '/';
    out += parts[i];
  }
  return out;
}

}  // namespace plat
