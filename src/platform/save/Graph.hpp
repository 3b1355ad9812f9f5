#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/save/ClassLayout.hpp"
#include "platform/save/Object.hpp"

namespace plat::nrbf {

// One MS-NRBF message as an object graph: objects by id, the root's id, and the
// class layouts the class instances share.
struct Graph {
  std::int32_t rootId = 0;
  std::vector<ClassLayout> layouts;
  std::unordered_map<std::int32_t, Object> objects;

  const Object* find(std::int32_t id) const;

  // The object a value refers to, when it is one of that kind; null otherwise.
  const StringObject* stringAt(const Value& v) const;
  const ClassObject* classAt(const Value& v) const;
  const ArrayObject* arrayAt(const Value& v) const;

  const ClassLayout& layoutOf(const ClassObject& c) const { return layouts[c.layout]; }
  // The value of a named member; null when the class has no such member.
  const Value* member(const ClassObject& c, std::string_view name) const;

  std::size_t addLayout(ClassLayout layout);
};

}  // namespace plat::nrbf
