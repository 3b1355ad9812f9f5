#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace tracks {

using Json = nlohmann::ordered_json;

// The text of a content file: a value that fits on its line stays on one line, a
// longer one is laid out member by member, so that a scene reads like a list of
// objects and its diffs stay small. The same value always gives the same bytes.
std::string jsonText(const Json& value);

}  // namespace tracks
