#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/save/MemberType.hpp"
#include "platform/save/Value.hpp"

namespace plat::nrbf {

// The three kinds of object a graph holds. They form one closed sum type, so they
// live together.

struct StringObject {
  std::string text;  // UTF-8
  bool operator==(const StringObject&) const = default;
};

struct ClassObject {
  std::size_t layout = 0;     // index into Graph::layouts
  std::vector<Value> values;  // one per member of the layout, in its order
  // Written inline where it is used rather than referred to: how .NET writes structs.
  bool valueType = false;
  bool operator==(const ClassObject&) const = default;
};

// MS-NRBF's BinaryArrayTypeEnumeration.
enum class ArrayShape : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

struct ArrayObject {
  ArrayShape shape = ArrayShape::Single;
  MemberType elementType;
  std::vector<std::int32_t> lengths{0};  // one per dimension
  std::vector<std::int32_t> lowerBounds;  // one per dimension for the Offset shapes, else empty
  std::vector<Value> elements;            // row-major
  bool operator==(const ArrayObject&) const = default;
};

using Object = std::variant<StringObject, ClassObject, ArrayObject>;

}  // namespace plat::nrbf
