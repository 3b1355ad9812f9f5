#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "save/Data.hpp"
#include "save/DataResult.hpp"

namespace save {

// The record as JSON: every member by its name, dictionaries as objects in their
// own order, null texts and dictionaries as null.
nlohmann::ordered_json toJson(const Data& data);

// The record from JSON of that shape: exactly the eleven members (and the ten of
// each pilot record), integers within 32 bits; anything else is refused.
DataResult fromJson(const nlohmann::ordered_json& json);

struct ParsedJson {
  std::optional<nlohmann::ordered_json> json;
  std::string error;
};

// Parses JSON text, refusing malformed text and objects that name a key twice
// (a dictionary cannot hold a key twice, and silently keeping one would lose data).
ParsedJson parseJsonStrictly(std::string_view text);

}  // namespace save
