#pragma once

#include <cstdint>
#include <string>

#include "platform/save/Primitive.hpp"

namespace plat::nrbf {

// MS-NRBF's BinaryTypeEnumeration.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The declared type of a member or of an array's elements, with its additional information.
struct MemberType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
  std::string className;                           // SystemClass and Class only
  std::string libraryName;                         // Class only

  static MemberType ofPrimitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
  static MemberType string() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
  static MemberType object() { return {BinaryType::Object, PrimitiveType::Int32, {}, {}}; }
  static MemberType systemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}};
  }
  static MemberType classIn(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
  }

  bool operator==(const MemberType&) const = default;
};

}  // namespace plat::nrbf
