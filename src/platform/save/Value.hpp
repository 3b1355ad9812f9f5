#pragma once

#include <cstdint>
#include <variant>

#include "platform/save/Primitive.hpp"

namespace plat::nrbf {

struct Null {
  bool operator==(const Null&) const = default;
};

// An object of the graph, by its id; strings, class instances and arrays are all objects.
struct Reference {
  std::int32_t id = 0;
  bool operator==(const Reference&) const = default;
};

// What a member or an array slot holds.
using Value = std::variant<Null, Primitive, Reference>;

}  // namespace plat::nrbf
