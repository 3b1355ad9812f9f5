#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/MemberType.hpp"

namespace plat::nrbf {

// A class's name, library and members, shared by every instance of it (the format
// writes it once and refers back to it with ClassWithId).
struct ClassLayout {
  std::string name;
  std::string libraryName;  // unused for system classes
  bool systemClass = false;
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;

  std::optional<std::size_t> indexOf(std::string_view member) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i)
      if (memberNames[i] == member) return i;
    return std::nullopt;
  }

  bool operator==(const ClassLayout&) const = default;
};

}  // namespace plat::nrbf
