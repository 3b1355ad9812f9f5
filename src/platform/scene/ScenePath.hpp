#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// References in scene files are paths from a root ("Canvas/Panel/Score"), or, when
// they start with "./" or "../", paths from the object that holds the field, so that
// a prefab can name its own parts whatever its instance is called.
bool isRelativeScenePath(std::string_view path);

// The path from a root that `path` names when written on the object at `holder`;
// none when it climbs above the roots.
std::optional<std::string> absoluteScenePath(std::string_view holder, std::string_view path);

}  // namespace plat
