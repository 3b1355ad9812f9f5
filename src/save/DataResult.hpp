#pragma once

#include <optional>
#include <string>

#include "save/Data.hpp"

namespace save {

// A Data record read from outside the game, or why it was refused.
struct DataResult {
  std::optional<Data> data;
  std::string error;  // set when data is empty

  static DataResult refused(std::string why) { return {std::nullopt, std::move(why)}; }
};

}  // namespace save
